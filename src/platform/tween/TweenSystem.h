#pragma once
// Tweens of objects' local transforms: move (local position), scale (local scale) and rotate
// (local Euler angles, degrees) from a start to an end value over a time. The frame loop must add
// the system (Engine::AddSystem); it advances every tween after the components' updates, by game
// time (a time scale of 0 holds them) or real time. A tween of a destroyed object ends without
// touching it.
#include <functional>
#include <vector>

#include "platform/core/Math.h"
#include "platform/engine/Engine.h"
#include "platform/scene/Ref.h"
#include "platform/tween/TweenOptions.h"

namespace vq {

class GameObject;

enum class TweenProperty { Position, Scale, Rotation };

class TweenSystem : public EngineSystem {
public:
    static TweenSystem& Instance();

    /// Starts a tween and returns its id (0 when it took no time: the end value is set at once
    /// and onComplete has run). A new tween of a property replaces any running on it.
    int Start(GameObject& object, TweenProperty property, Vec3 from, Vec3 to, float seconds, TweenOptions options = {});
    /// From the property's current value.
    int To(GameObject& object, TweenProperty property, Vec3 to, float seconds, TweenOptions options = {});
    int Move(GameObject& object, Vec3 from, Vec3 to, float seconds, TweenOptions options = {}) {
        return Start(object, TweenProperty::Position, from, to, seconds, std::move(options));
    }
    int Scale(GameObject& object, Vec3 from, Vec3 to, float seconds, TweenOptions options = {}) {
        return Start(object, TweenProperty::Scale, from, to, seconds, std::move(options));
    }
    int Rotate(GameObject& object, Vec3 fromEuler, Vec3 toEuler, float seconds, TweenOptions options = {}) {
        return Start(object, TweenProperty::Rotation, fromEuler, toEuler, seconds, std::move(options));
    }

    /// Stops a tween where it is.
    void Cancel(int id);
    /// Stops every tween of the object where it is.
    void CancelAll(const GameObject& object);
    bool IsRunning(int id) const;
    bool IsRunning(const GameObject& object) const;
    /// Forgets every tween (tests, shutdown).
    void Clear() { tweens_.clear(); }

    /// Moves every tween on by `dt` game seconds, or `realDt` real ones for real-time tweens.
    void Advance(float dt, float realDt);
    void AfterUpdate(float dt) override;
    void Shutdown() override { Clear(); }

    static Vec3 Read(const GameObject& object, TweenProperty property);
    static void Write(GameObject& object, TweenProperty property, Vec3 value);

private:
    TweenSystem() = default;
    struct Running {
        int id;
        Ref<GameObject> object;
        const GameObject* key;  // identity only, never followed
        TweenProperty property;
        Vec3 from, to;
        float seconds;
        TweenOptions options;
        float elapsed = 0;
        bool over = false;  // canceled or finished; removed after the step
    };
    /// The value at `elapsed`, and whether it has run all its runs.
    static Vec3 ValueAt(const Running& t, bool& finished);

    std::vector<Running> tweens_;
    int nextId_ = 1;
};

}  // namespace vq
