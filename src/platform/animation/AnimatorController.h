#pragma once
// The shared definition behind Animators: states by name, each with a clip, a speed (optionally
// multiplied by a float parameter), a loop flag and its behaviours; parameters with their
// starting values; the state entered first. Authored as JSON, in a file or inline:
//   {"parameters": [{"name": "Ani_Speed", "type": "float", "value": 1},
//                   {"name": "Idle_Index", "type": "int", "value": 1}],
//    "defaultState": "idle1",
//    "states": [{"name": "attack1", "clip": "anim/zombie_attack1", "speed": 1,
//                "speedParameter": "Ani_Speed", "loop": false,
//                "behaviours": [{"type": "ANIMATOR_Script", "State_Machine": 2}]}]}
// A state's clip is a resource path or an inline clip; its loop flag defaults to the clip's.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/AnimationClip.h"
#include "platform/json/Json.h"

namespace vq {

enum class AnimatorParameterType { Float, Int, Bool };

struct AnimatorParameter {
    std::string name;
    int hash = 0;
    AnimatorParameterType type = AnimatorParameterType::Float;
    double value = 0;  // ints and bools too (exact for every 32-bit integer)
};

class AnimatorController {
public:
    struct State {
        std::string name;
        int hash = 0;
        std::shared_ptr<AnimationClip> clip;  // null when its clip could not be loaded
        float speed = 1;
        std::optional<int> speedParameter;  // hash of the float parameter that scales the speed
        bool loop = false;
        Json behaviours;  // the authored list, made into instances per Animator
    };

    /// The controller in the file at `resourcePath`, shared and loaded on first use; null, with
    /// an error in the log, when it is missing or broken.
    static std::shared_ptr<const AnimatorController> Load(std::string_view resourcePath);
    /// Reads a controller description held in `document` (may be null); null, with an error in
    /// the log naming `owner`, when it has no states.
    static std::shared_ptr<const AnimatorController> Parse(const Json& json, const std::shared_ptr<const Json>& document,
                                                           std::string_view owner);
    static void ClearCache();

    const std::vector<State>& states() const { return states_; }
    /// The index of the state with this name hash, or -1.
    int FindState(int hash) const;
    int defaultState() const { return defaultState_; }
    const std::vector<AnimatorParameter>& parameters() const { return parameters_; }
    /// Each clip once, in the order the states first name them.
    const std::vector<std::shared_ptr<AnimationClip>>& clips() const { return clips_; }

private:
    void DeclareSpeedParameter(const std::string& name);

    std::vector<State> states_;
    std::vector<AnimatorParameter> parameters_;
    std::vector<std::shared_ptr<AnimationClip>> clips_;
    int defaultState_ = 0;
};

}  // namespace vq
