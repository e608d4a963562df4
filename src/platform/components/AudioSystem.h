#pragma once
// Advances the sound system's clock once per frame (silent sources time their sounds by it).
#include "platform/audio/Audio.h"
#include "platform/engine/Engine.h"

namespace vq {

class AudioSystem : public EngineSystem {
public:
    static AudioSystem& Instance() {
        static AudioSystem system;
        return system;
    }
    void BeginFrame(float dt) override { Audio::Update(dt); }
    void Shutdown() override { Audio::Shutdown(); }
};

}  // namespace vq
