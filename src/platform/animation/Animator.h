#pragma once
// State-machine animation controller ("Animator" in scene files). The game drives its states by
// code: Play switches at once, CrossFade blends from the current pose into the new state over a
// number of seconds. Parameters (float, int, bool) by name or name hash; a state may multiply
// its speed by a float parameter. Each state's behaviours hear when it is entered and every
// frame while it runs; its clip's events call handlers by name on this object. Disabling the
// component freezes it. Authored:
//   {"type": "Animator", "controller": "anim/zombie_controller", "speed": 1,
//    "cullingSphere": {"center": [0, 0.9, 0], "radius": 1.3}}
// where "controller" is a resource path or an inline controller (see AnimatorController.h).
// With a culling sphere (in the object's space) the states, events and behaviours run as ever,
// but while no camera may see the sphere the bones are posed only every fourth frame, which is
// time enough to keep hit parts on bones close to the truth.
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/animation/AnimatorController.h"
#include "platform/animation/ClipBinding.h"
#include "platform/animation/StateBehaviour.h"
#include "platform/scene/Component.h"

namespace vq {

class Animator : public Component {
public:
    Animator();
    ~Animator() override;

    /// A stable integer for a state or parameter name (the same in every run and build).
    static int StringToHash(std::string_view name);

    void Load(const Json& fields, const LoadContext& context) override;
    /// Uses this controller from its default state (code-built animators).
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const std::shared_ptr<const AnimatorController>& controller() const { return controller_; }
    bool HasState(int stateHash) const;

    /// Switches to the state at once, from its start; nothing when it is already the current state.
    void Play(int stateHash);
    void Play(std::string_view stateName) { Play(StringToHash(stateName)); }
    /// Switches to the state at once at this normalized time, even when it is the current one.
    void Play(int stateHash, float normalizedTime);
    /// Blends from the current pose into the state over `seconds` of game time; nothing when
    /// that state is already the current one.
    void CrossFade(int stateHash, float seconds);
    void CrossFade(std::string_view stateName, float seconds) { CrossFade(StringToHash(stateName), seconds); }
    bool IsInTransition() const { return fadeSeconds_ > 0; }

    // Parameters. Setting one the controller does not declare adds it.
    void SetFloat(int hash, float value) { Set(hash, AnimatorParameterType::Float, value); }
    void SetInteger(int hash, int value) { Set(hash, AnimatorParameterType::Int, value); }
    void SetBool(int hash, bool value) { Set(hash, AnimatorParameterType::Bool, value ? 1 : 0); }
    void SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value); }
    void SetInteger(std::string_view name, int value) { SetInteger(StringToHash(name), value); }
    void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value); }
    /// 0 (false) for a parameter that does not exist.
    float GetFloat(int hash) const { return static_cast<float>(Get(hash)); }
    int GetInteger(int hash) const { return static_cast<int>(Get(hash)); }
    bool GetBool(int hash) const { return Get(hash) != 0; }
    float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name)); }
    int GetInteger(std::string_view name) const { return GetInteger(StringToHash(name)); }
    bool GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }

    /// Multiplies every state's speed.
    float speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed; }

    /// The running state (during a cross-fade, the one being faded into).
    AnimatorStateInfo GetCurrentAnimatorStateInfo() const;
    /// The controller's clips, each once.
    const std::vector<std::shared_ptr<AnimationClip>>& clips() const;

    /// Every behaviour of type T on any state, in state order.
    template <typename T>
    std::vector<T*> GetBehaviours() const {
        std::vector<T*> out;
        for (const auto& state : states_)
            for (const auto& b : state.behaviours)
                if (T* t = dynamic_cast<T*>(b.get())) out.push_back(t);
        return out;
    }

    /// One animation frame of `dt` game seconds (the animation system calls it).
    void Advance(float dt);

private:
    struct StateRuntime {
        int clip = -1;  // index into the controller's clips and bindings_
        std::vector<std::unique_ptr<StateBehaviour>> behaviours;
    };
    /// The state's index, or -1 with a warning.
    int StateIndex(int stateHash) const;
    void Set(int hash, AnimatorParameterType type, double value);
    double Get(int hash) const;
    void Enter(int state, double time);
    float StateSpeed() const;
    ClipBinding* Binding(int state);

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<StateRuntime> states_;
    std::vector<ClipBinding> bindings_;
    std::vector<AnimatorParameter> parameters_;
    float speed_ = 1;
    int current_ = -1;
    double time_ = 0;      // seconds into the current state's clip, counting every pass
    bool entered_ = false;  // the current state's behaviours have heard of its entry
    unsigned playback_ = 0;  // counts switches, so that events stop when a handler switches
    float fadeSeconds_ = 0;
    float fadeElapsed_ = 0;
    std::vector<LocalPose> fadeFrom_;
    struct CullingSphere {
        Vec3 center;
        float radius = 0;
    };
    static constexpr int kUnseenPoseInterval = 4;
    std::optional<CullingSphere> culling_;
    int unseenFrames_ = 0;  // frames since the last pose while unseen
    /// Whether the bones are posed this frame.
    bool PosesNow();
};

}  // namespace vq
