#include "platform/audio/AudioClip.h"

#include <SDL_mixer.h>

#include "platform/audio/Audio.h"
#include "platform/audio/AudioMixer.h"
#include "platform/core/Log.h"
#include "platform/resources/Resources.h"

namespace vq {

std::shared_ptr<AudioClip> AudioClip::Load(std::string_view resourcePath) {
    std::optional<std::string> file = resources::Locate(resourcePath);
    if (!file) file = resources::Locate(std::string(resourcePath) + ".ogg");
    if (!file) {
        log::Error("sound not found: " + std::string(resourcePath));
        return nullptr;
    }
    return LoadFile(*file);
}

std::shared_ptr<AudioClip> AudioClip::LoadFile(const std::string& path) {
    if (!Audio::IsInitialized() || !mixer::IsOpen()) {
        log::Error("cannot load the sound " + path + ": the sound system is not running");
        return nullptr;
    }
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (!file) {
        log::Error("cannot load the sound " + path + ": " + SDL_GetError());
        return nullptr;
    }
    // Closed here: the mixer leaks the file on some of its early failures when told to close it.
    Mix_Chunk* chunk = Mix_LoadWAV_RW(file, 0);
    SDL_RWclose(file);
    if (!chunk) {
        log::Error("cannot load the sound " + path + ": " + Mix_GetError());
        return nullptr;
    }
    double bytesPerSecond = mixer::BytesPerSecond();
    float length = bytesPerSecond > 0 ? static_cast<float>(chunk->alen / bytesPerSecond) : 0.0f;
    return std::shared_ptr<AudioClip>(new AudioClip(path, chunk, length));
}

AudioClip::~AudioClip() { Mix_FreeChunk(chunk_); }

}  // namespace vq
