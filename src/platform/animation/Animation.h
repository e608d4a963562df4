#pragma once
// Plain clip player ("Animation" in scene files): named clips, each with its own speed and wrap
// mode; one plays at a time. Clip events call handlers by name on this object. With
// "playOnStart" it plays its default clip (else its first) as it is placed or shown again,
// unless a clip already plays. Authored:
//   {"type": "Animation", "playOnStart": true, "defaultClip": "Idle",
//    "clips": [{"name": "Fire", "clip": "anim/pistol_fire", "speed": 1, "wrap": "once"}]}
// where "clip" is a resource path or an inline clip, and "wrap" ("once" or "loop") defaults to
// the clip's own loop flag.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/ClipBinding.h"
#include "platform/scene/Component.h"

namespace vq {

/// One named clip of a plain player.
struct AnimationState {
    std::string name;
    ClipBinding binding;
    float speed = 1;  // 0 pauses it where it is
    bool loop = false;
    double time = 0;  // seconds played since it started, counting every pass
    bool fresh = true;  // nothing of it played yet since it started

    const std::shared_ptr<AnimationClip>& clip() const { return binding.clip(); }
    float length() const { return clip()->length(); }
};

class Animation : public Component {
public:
    Animation();
    ~Animation() override;

    void Load(const Json& fields, const LoadContext& context) override;
    void OnEnable() override;

    /// Adds (or replaces) a named clip (code-built players).
    void AddClip(std::shared_ptr<AnimationClip> clip, std::string name, bool loop);
    /// The named clip, or null.
    AnimationState* GetState(std::string_view name);
    const std::vector<AnimationState>& states() const { return states_; }
    /// The named clip's length in seconds, 0 when there is none.
    float Length(std::string_view name) const;

    /// Plays the named clip, stopping (and rewinding) any other; one already playing goes on.
    /// False when there is no such clip.
    bool Play(std::string_view name);
    /// Stops and rewinds every clip, or the named one.
    void Stop();
    void Stop(std::string_view name);
    bool IsPlaying() const { return playing_ >= 0; }
    bool IsPlaying(std::string_view name) const;

    /// One animation frame of `dt` game seconds (the animation system calls it).
    void Advance(float dt);

private:
    int Find(std::string_view name) const;

    std::vector<AnimationState> states_;
    int playing_ = -1;
    unsigned playback_ = 0;  // counts Play and Stop, so that events stop when a handler switches
    bool playOnStart_ = false;
    std::string defaultClip_;
};

}  // namespace vq
