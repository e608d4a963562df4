#pragma once
// A keyframed clip: local position, rotation and scale of objects below the animated one, named
// by their path from it, plus timed events. One clip object is shared by everyone who plays it,
// so events added or removed at run time change it for all of them.
//
// Authored as JSON:
//   {"name": "attack1", "length": 1.2, "loop": false,
//    "curves": [{"path": "Body/Arm_R",                 // "" or absent: the animated object
//                "position": [[0, 0, 1, 0], [0.6, 0, 1.3, 0.2]],   // [time, x, y, z]
//                "rotation": [[0, 0, 0, 0], [0.6, -80, 0, 0]],     // [time, Euler x, y, z] degrees
//                "quaternion": [[0, 0, 0, 0, 1]],                  // [time, x, y, z, w] (instead)
//                "scale": [[0, 1, 1, 1]]}],
//    "events": [{"time": 0.5, "handler": "Event_Function", "argument": 0}]}
// Positions and scales blend linearly between keys, rotations by slerp the short way round
// (Euler keys become rotations first: a whole turn needs keys in between); a channel may instead
// hold each key until the next ("step", as glTF clips may). "length" defaults to the last key's
// time. Models' clips are made in code by Make.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"
#include "platform/json/Json.h"

namespace vq {

/// A moment of a clip that calls the handler of that name on the animated object.
struct AnimationEvent {
    float time = 0;
    std::string handler;
    Json argument;  // an integer, a float or a text (or nothing)
};

/// Local values of one animated object.
struct LocalPose {
    Vec3 position;
    Quat rotation;
    Vec3 scale = Vec3::One();
};

class AnimationClip {
public:
    template <typename T>
    struct Key {
        float time;
        T value;
    };
    /// The keys for one animated object; a channel without keys is left alone.
    struct Curve {
        std::string path;
        std::vector<Key<Vec3>> position;
        std::vector<Key<Quat>> rotation;
        std::vector<Key<Vec3>> scale;
        bool positionStep = false, rotationStep = false, scaleStep = false;  // hold each key
    };

    /// Reads an authored clip; nothing, with the reason in `error`, when it is malformed.
    static std::shared_ptr<AnimationClip> Parse(const Json& json, std::string_view defaultName, std::string& error);
    /// A clip from curves whose keys are in time order; a negative length is the last key's time.
    static std::shared_ptr<AnimationClip> Make(std::string name, std::vector<Curve> curves, float length, bool loop);

    const std::string& name() const { return name_; }
    float length() const { return length_; }
    bool loop() const { return loop_; }
    const std::vector<Curve>& curves() const { return curves_; }

    /// Where in the clip a playback `time` seconds after its start falls: wrapped when looping,
    /// held at the end otherwise.
    float LocalTime(double time, bool looping) const;
    /// Samples the channels a curve has into `pose` at `time` seconds (clamped to the keys).
    void Sample(std::size_t curve, float time, LocalPose& pose) const;

    const std::vector<AnimationEvent>& events() const { return events_; }
    /// Adds an event, keeping the events in time order (equal times keep their order of adding).
    void AddEvent(AnimationEvent event);
    void RemoveAllEvents() { events_.clear(); }

private:
    std::string name_;
    float length_ = 0;
    bool loop_ = false;
    std::vector<Curve> curves_;
    std::vector<AnimationEvent> events_;
};

}  // namespace vq
