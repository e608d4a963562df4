/*
 * Runs a state machine's current state: its clip, its events and its behaviours. SetController
 * builds the runtime data and enters the default state; Play and CrossFade choose another by name
 * hash. All of them go through Enter, which only records the change, and the next Advance reports
 * it to the behaviours, moves the time and poses the object. Handlers may switch state in the
 * middle of a frame, so Advance compares the playback counter after calling them and gives up the
 * rest of the frame if it moved.
 */
#include "platform/animation/Animator.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/animation/AnimationSystem.h"
#include "platform/animation/ClipEvents.h"
#include "platform/animation/LogLine.h"
#include "platform/core/Log.h"
#include "platform/scene/LoadContext.h"
#include "platform/scene/GameObject.h"

namespace vq {

Animator::Animator() { AnimationSystem::Instance().Add(this); }

Animator::~Animator() { AnimationSystem::Instance().Remove(this); }

int Animator::StringToHash(std::string_view name) {
    // FNV-1a: fixed by its definition, so hashes can be written down and compared across runs.
    std::uint32_t h = 2166136261u;
    for (char c : name) {
        // The cast keeps bytes above 127 from being sign-extended, which would give other hashes
        // where char is signed.
        h ^= static_cast<unsigned char>(c);
        // Unsigned arithmetic wraps at 32 bits by definition. The result is returned as a signed
        // int, so many hashes are negative.
        h *= 16777619u;
    }
    return static_cast<int>(h);
}

void Animator::Load(const Json& fields, const LoadContext& context) {
    Component::Load(fields, context);
    speed_ = fields.Get("speed", 1.0f);
    if (const Json* sphere = fields.Find("cullingSphere"); sphere && sphere->IsObject())
        culling_ = CullingSphere{LoadContext::ReadVec3((*sphere)["center"], {}), (*sphere).Get("radius", 1.0f)};
    // Unseen crowds made in one frame take turns to pose.
    static int stagger = 0;
    // Different starting counts make the Animators reach the unseen interval on different frames.
    unseenFrames_ = stagger++ % kUnseenPoseInterval;
    const Json& controller = fields["controller"];
    if (controller.IsString()) SetController(AnimatorController::Load(controller.AsString()));
    else if (controller.IsObject()) SetController(AnimatorController::Parse(controller, gameObject().source(), gameObject().name()));
    else log::Error(LogLine(gameObject().name(), "the Animator has no controller"));
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    states_.clear();
    // Clip indices, bindings and parameter values belong to the old controller, so they are
    // dropped together, along with a running fade.
    bindings_.clear();
    parameters_.clear();
    current_ = -1;
    fadeSeconds_ = 0;
    if (!controller_) return;
    const auto& clips = controller_->clips();
    std::size_t mostCurves = 0;
    for (const auto& clip : clips) {
        bindings_.emplace_back(clip);
        mostCurves = std::max(mostCurves, clip->curves().size());
    }
    // Room for the clip with the most curves, so that the capture at the start of a fade need not
    // grow the list.
    fadeFrom_.reserve(mostCurves);
    const std::string& owner = gameObject().name();
    for (const auto& state : controller_->states()) {
        StateRuntime runtime;
        runtime.clip = static_cast<int>(std::find(clips.begin(), clips.end(), state.clip) - clips.begin());
        // -1 marks a state without a clip; Binding turns it into null and Advance then skips
        // posing and clip events.
        if (runtime.clip == static_cast<int>(clips.size())) runtime.clip = -1;
        for (const Json& b : state.behaviours.AsArray()) {
            std::string type = b.Get("type", "");
            auto behaviour = StateBehaviourRegistry::Create(type);
            if (!behaviour) {
                log::Error(LogLine(owner, "unknown state behaviour \"" + type + "\" on state " + state.name + "; skipped"));
                continue;
            }
            behaviour->Load(b);
            runtime.behaviours.push_back(std::move(behaviour));
        }
        states_.push_back(std::move(runtime));
    }
    // A copy, so each Animator changes its own values and not those of the shared controller.
    parameters_ = controller_->parameters();
    Enter(controller_->defaultState(), 0);
}

bool Animator::HasState(int stateHash) const { return controller_ && controller_->FindState(stateHash) >= 0; }

int Animator::StateIndex(int stateHash) const {
    int state = controller_ ? controller_->FindState(stateHash) : -1;
    if (state < 0) log::Warning(LogLine(gameObject().name(), "Animator has no state with hash " + std::to_string(stateHash)));
    return state;
}

// Asking for the current state lets it run on without a rewind, though a fade still in progress is
// cut short.
void Animator::Play(int stateHash) {
    int state = StateIndex(stateHash);
    if (state < 0) return;
    fadeSeconds_ = 0;
    if (state != current_) Enter(state, 0);
}

// Unlike the form without a time, this enters the state again even if it is the current one. On a
// clip of 2 seconds, 0.5 starts at second 1.
void Animator::Play(int stateHash, float normalizedTime) {
    int state = StateIndex(stateHash);
    if (state < 0) return;
    const auto& clip = controller_->states()[state].clip;
    fadeSeconds_ = 0;
    Enter(state, clip ? static_cast<double>(normalizedTime) * clip->length() : 0.0);
}

void Animator::CrossFade(int stateHash, float seconds) {
    int state = StateIndex(stateHash);
    if (state < 0) return;
    if (state == current_) return;
    if (seconds <= 0) return Play(stateHash);
    ClipBinding* binding = Binding(state);
    // Taken before the new state poses anything. The fade starts from this fixed pose; the old
    // clip does not go on playing underneath.
    if (binding) binding->Capture(fadeFrom_);
    Enter(state, 0);
    // Without a clip there is nothing to blend to, so the change is immediate.
    fadeSeconds_ = binding ? seconds : 0;
    fadeElapsed_ = 0;
}

void Animator::Enter(int state, double time) {
    current_ = state;
    time_ = time;
    // OnStateEnter is left to the next Advance, so a state replaced before then is not announced.
    entered_ = false;
    // Tells an Advance further up the call stack that its state is no longer the one it began
    // with.
    ++playback_;
}

ClipBinding* Animator::Binding(int state) {
    int clip = states_[state].clip;
    if (clip < 0) return nullptr;
    // There is one binding per clip, so states that use the same clip share it.
    bindings_[clip].Bind(gameObject());
    return &bindings_[clip];
}

void Animator::Set(int hash, AnimatorParameterType type, double value) {
    for (auto& p : parameters_)
        if (p.hash == hash) {
            p.value = value;
            return;
        }
    // An undeclared parameter is added with an empty name, and later calls find it by hash.
    parameters_.push_back({"", hash, type, value});
}

double Animator::Get(int hash) const {
    for (const auto& p : parameters_)
        if (p.hash == hash) return p.value;
    return 0;
}

// Reads the current state without a check, so callers make sure there is a controller and a state.
// A state speed of 2, a parameter of 0.5 and an Animator speed of 3 give 3.
float Animator::StateSpeed() const {
    const auto& state = controller_->states()[current_];
    float factor = state.speedParameter ? GetFloat(*state.speedParameter) : 1.0f;
    return state.speed * factor * speed_;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo() const {
    AnimatorStateInfo info;
    if (!controller_ || current_ < 0) return info;
    const auto& state = controller_->states()[current_];
    float clipLength = state.clip ? state.clip->length() : 0.0f;
    info.nameHash = state.hash;
    info.speed = StateSpeed();
    info.loop = state.loop;
    // The time one pass really takes: a clip of 2 seconds at speed 4 reports 0.5. At speed 0 the
    // clip's own length stands in, to avoid dividing by zero.
    info.length = info.speed != 0 ? clipLength / std::fabs(info.speed) : clipLength;
    // Not wrapped: 3 seconds into a clip of 2 gives 1.5, so the whole part counts finished passes.
    info.normalizedTime = clipLength > 0 ? static_cast<float>(time_ / clipLength) : 0.0f;
    return info;
}

const std::vector<std::shared_ptr<AnimationClip>>& Animator::clips() const {
    static const std::vector<std::shared_ptr<AnimationClip>> none;
    return controller_ ? controller_->clips() : none;
}

// Changes the unseen count, so it should be asked once per frame.
bool Animator::PosesNow() {
    if (!culling_) return true;
    const Transform& t = transform();
    const Vec3 scale = t.lossyScale();
    // The largest axis scales the radius, so the sphere still covers an object stretched unevenly.
    const float largest = std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
    const Vec3 center = t.TransformPoint(culling_->center);
    if (AnimationSystem::Instance().MayBeSeen(center, culling_->radius * largest, gameObject().layer())) {
        unseenFrames_ = 0;
        return true;
    }
    if (++unseenFrames_ < kUnseenPoseInterval) return false;
    unseenFrames_ = 0;
    return true;
}

void Animator::Advance(float dt) {
    if (!controller_ || current_ < 0) return;
    // Held here: a handler may give this Animator another controller meanwhile.
    const std::shared_ptr<const AnimatorController> controller = controller_;
    const unsigned playback = playback_;
    const auto& state = controller->states()[current_];
    const bool firstStretch = !entered_;
    if (!entered_) {
        entered_ = true;
        AnimatorStateInfo info = GetCurrentAnimatorStateInfo();
        for (const auto& b : states_[current_].behaviours) {
            b->OnStateEnter(*this, info);
            // The new state has its own enter call due, so the rest of this frame is left out and
            // it starts with the next Advance.
            if (playback_ != playback || !isActiveAndEnabled()) return;
        }
    }
    const double from = time_;
    time_ += static_cast<double>(dt) * StateSpeed();
    if (ClipBinding* binding = Binding(current_)) {
        float clipTime = state.clip->LocalTime(time_, state.loop);
        const bool pose = PosesNow();
        if (fadeSeconds_ > 0) {
            // Counted even when the pose is skipped, so an unseen fade still ends on time. It uses
            // plain game time, not the state's speed: 0.05 into a fade of 0.2 is a weight of 0.25.
            fadeElapsed_ += dt;
            float weight = std::min(1.0f, fadeElapsed_ / fadeSeconds_);
            if (pose) binding->ApplyBlend(clipTime, fadeFrom_, weight);
            if (weight >= 1) fadeSeconds_ = 0;
        } else if (pose) {
            binding->Apply(clipTime);
        }
        // Outside the pose test, so events are sent for unseen objects too.
        FireClipEvents(*state.clip, from, time_, state.loop, firstStretch, *this, playback_);
        if (playback_ != playback || !isActiveAndEnabled()) return;
    }
    // Built again because the time has moved and event handlers may have changed a speed
    // parameter.
    AnimatorStateInfo info = GetCurrentAnimatorStateInfo();
    for (const auto& b : states_[current_].behaviours) {
        b->OnStateUpdate(*this, info);
        if (playback_ != playback || !isActiveAndEnabled()) return;
    }
}

}  // namespace vq
