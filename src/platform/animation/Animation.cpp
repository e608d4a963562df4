/*
 * Plays one named clip at a time on its object. Load or AddClip fills the list of states, Play
 * picks one and binds it to the object, and the animation system then calls Advance each frame to
 * move the time, write the pose and send the events. The index of the playing state and the
 * playback counter are shared by all of these, and the counter lets Advance notice that a handler
 * stopped or switched the clip.
 */
#include "platform/animation/Animation.h"

#include "platform/animation/AnimationSystem.h"
#include "platform/animation/ClipEvents.h"
#include "platform/animation/ClipLibrary.h"
#include "platform/animation/LogLine.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"

namespace vq {

Animation::Animation() { AnimationSystem::Instance().Add(this); }

Animation::~Animation() { AnimationSystem::Instance().Remove(this); }

void Animation::Load(const Json& fields, const LoadContext& context) {
    Component::Load(fields, context);
    playOnStart_ = fields.Get("playOnStart", false);
    defaultClip_ = fields.Get("defaultClip", "");
    for (const Json& entry : fields["clips"].AsArray()) {
        std::string name = entry.Get("name", "");
        if (name.empty()) {
            log::Error(LogLine(gameObject().name(), "an Animation clip has no name; skipped"));
            continue;
        }
        auto clip = ClipLibrary::FromField(entry["clip"], gameObject().source(), name, gameObject().name());
        if (!clip) continue;
        // The entry's own wrap wins over the clip's loop flag; text other than "loop" plays once.
        std::string wrap = entry.Get("wrap", clip->loop() ? "loop" : "once");
        AddClip(std::move(clip), name, wrap == "loop");
        states_.back().speed = entry.Get("speed", 1.0f);
    }
    // With no default named, the first clip that loaded is used, not the first one listed, since
    // bad entries are skipped.
    if (defaultClip_.empty() && !states_.empty()) defaultClip_ = states_.front().name;
}

void Animation::OnEnable() {
    if (playOnStart_ && !IsPlaying() && !defaultClip_.empty()) Play(defaultClip_);
}

void Animation::AddClip(std::shared_ptr<AnimationClip> clip, std::string name, bool loop) {
    if (!clip) return;
    AnimationState state{std::move(name), ClipBinding(std::move(clip)), 1.0f, loop};
    if (int existing = Find(state.name); existing >= 0) {
        // Stopped first, so that the replacement does not count as playing and a running Advance
        // sees the counter change.
        if (existing == playing_) Stop();
        states_[existing] = std::move(state);
    } else {
        states_.push_back(std::move(state));
    }
}

int Animation::Find(std::string_view name) const {
    for (std::size_t i = 0; i < states_.size(); ++i)
        if (states_[i].name == name) return static_cast<int>(i);
    return -1;
}

AnimationState* Animation::GetState(std::string_view name) {
    int i = Find(name);
    return i < 0 ? nullptr : &states_[i];
}

float Animation::Length(std::string_view name) const {
    int i = Find(name);
    return i < 0 ? 0.0f : states_[i].length();
}

bool Animation::Play(std::string_view name) {
    int i = Find(name);
    if (i < 0) return false;
    // Already playing: neither rewound nor bound again. To restart a clip, call Stop before Play.
    if (i == playing_) return true;
    Stop();
    AnimationState& state = states_[i];
    state.binding.Bind(gameObject());
    // The time is not reset here. It is zero after a Stop, or whatever a caller set through
    // GetState.
    playing_ = i;
    return true;
}

void Animation::Stop() {
    if (playing_ >= 0) Stop(states_[playing_].name);
}

void Animation::Stop(std::string_view name) {
    int i = Find(name);
    if (i < 0) return;
    states_[i].time = 0;
    states_[i].fresh = true;
    // Stopping a clip that is not the playing one only rewinds it and leaves the current playback
    // alone.
    if (i == playing_) {
        playing_ = -1;
        ++playback_;
    }
}

bool Animation::IsPlaying(std::string_view name) const { return playing_ >= 0 && states_[playing_].name == name; }

void Animation::Advance(float dt) {
    if (playing_ < 0) return;
    const int index = playing_;
    AnimationState& state = states_[index];
    // Held here: a handler may replace the clip while its events are being sent.
    const std::shared_ptr<AnimationClip> clip = state.clip();
    const unsigned playback = playback_;
    // Kept before the time moves, since events are sent for the stretch from here to the new time.
    const double from = state.time;
    const bool fromIncluded = state.fresh;
    state.fresh = false;
    state.time += static_cast<double>(dt) * state.speed;
    // With a length of 1, a time of 0.95 and a step of 0.1, the time becomes 1.05: the pose and
    // the events stop at 1, then Stop rewinds the state. A looping clip's time keeps growing and
    // is wrapped only for the pose.
    const bool ended = !state.loop && state.time >= clip->length();
    state.binding.Apply(clip->LocalTime(state.time, state.loop));
    FireClipEvents(*clip, from, ended ? clip->length() : state.time, state.loop, fromIncluded, *this, playback_);
    // A once clip ends on its last pose, unless a handler already switched to another.
    if (ended && playback_ == playback && playing_ == index) Stop(states_[index].name);
}

}  // namespace vq
