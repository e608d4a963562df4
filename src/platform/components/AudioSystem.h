#pragma once
// Sound's part of every frame, after the late updates (when the camera has moved): the
// listener goes to the active camera, playing sources follow their objects, and the sound
// system's clock advances (silent sources time their sounds by it).
#include "platform/audio/Audio.h"
#include "platform/components/AudioSourceComponent.h"
#include "platform/components/CameraComponent.h"
#include "platform/engine/Engine.h"
#include "platform/scene/Transform.h"

namespace vq {

class AudioSystem : public EngineSystem {
public:
    static AudioSystem& Instance() {
        static AudioSystem system;
        return system;
    }
    void AfterLateUpdate(float dt) override {
        if (CameraComponent* camera = CameraComponent::main()) {
            const Transform& eye = camera->transform();
            Audio::SetListener(eye.position(), eye.forward(), eye.up());
        }
        AudioSourceComponent::FollowObjects();
        Audio::Update(dt);
    }
    void Shutdown() override { Audio::Shutdown(); }
};

}  // namespace vq
