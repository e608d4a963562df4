#pragma once
// Small behaviours for the engine's own demonstration scenes (assets/scenes/Demo_*), which show
// and test the engine without any game code: walking a character, chasing, moving, pushing.
#include <string>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace vq {

class GameObject;

/// Walks a CharacterController along `direction` at `speed`, falling by gravity.
class DemoWalker : public Component {
public:
    void Load(const Json& fields, const LoadContext& context) override;
    void Update() override;
    Vec3 direction{0, 0, 1};
    float speed = 2.0f;

private:
    float fall_ = 0;
};

/// Sends the object's NavMeshAgent to `target` every `interval` seconds.
class DemoChaser : public Component {
public:
    void Load(const Json& fields, const LoadContext& context) override;
    void Start() override;
    GameObject* target = nullptr;
    float interval = 0.3f;

private:
    Routine Chase();
};

/// Moves back and forth between its start and `offset` from it over `period` seconds.
class DemoMover : public Component {
public:
    void Load(const Json& fields, const LoadContext& context) override;
    void Start() override;
    void Update() override;
    Vec3 offset{4, 0, 0};
    float period = 4.0f;

private:
    Vec3 start_;
    float time_ = 0;
};

/// Walks round a circle of `radius` about `centre` at `speed` metres a second, facing the way it goes.
class DemoCircler : public Component {
public:
    void Load(const Json& fields, const LoadContext& context) override;
    void Update() override;
    Vec3 centre;
    float radius = 2.0f;
    float speed = 1.0f;
    float angle = 0;  // degrees round the circle from +x, growing anticlockwise seen from above
};

/// Turns every Rigidbody at and below the object loose after `delay` seconds and pushes the
/// first one with `impulse`.
class DemoPush : public Component {
public:
    void Load(const Json& fields, const LoadContext& context) override;
    void Start() override;
    float delay = 0.5f;
    Vec3 impulse{0, 0, 5};

private:
    Routine Push();
};

/// Places a copy of `templatePath` at the object every `period` seconds, the first after
/// `delay`, and takes the last copy away (an effect played again and again).
class DemoRepeat : public Component {
public:
    void Load(const Json& fields, const LoadContext& context) override;
    void Start() override;
    std::string templatePath;
    float period = 1.0f;
    float delay = 0;

private:
    Routine Repeat();
};

}  // namespace vq
