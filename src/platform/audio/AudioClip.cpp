/*
 * Shares WAV clips by path and gives a clip a device buffer when it is played whole. LoadFile
 * reads the header and keeps a weak entry in Live, so a clip lasts as long as someone outside
 * holds it. Buffer reads the samples at first use while a device is open. ReleaseBuffer returns
 * them, from the destructor or through ReleaseAllBuffers before the device closes, and a later
 * Buffer call can fill a new one.
 */
#include "platform/audio/AudioClip.h"

#include <AL/al.h>

#include <fstream>
#include <map>

#include "platform/audio/Audio.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioVoices.h"
#include "platform/core/Log.h"
#include "platform/resources/Resources.h"

namespace vq {
namespace {

// Clips alive, by file: a bullet mark made a hundred times reads its sound once. Never
// destroyed, so clips held by other statics may still end at exit.
std::map<std::string, std::weak_ptr<AudioClip>>& Live() {
    static auto* clips = new std::map<std::string, std::weak_ptr<AudioClip>>;
    return *clips;
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Load(std::string_view resourcePath) {
    std::optional<std::string> file = resources::Locate(resourcePath);
    if (!file) {
        log::Error("sound not found: " + std::string(resourcePath));
        return nullptr;
    }
    return LoadFile(*file);
}

std::shared_ptr<AudioClip> AudioClip::LoadFile(const std::string& path) {
    if (!Audio::IsInitialized()) {
        log::Error("cannot load the sound " + path + ": the sound system is not running");
        return nullptr;
    }
    auto& live = Live();
    if (auto found = live.find(path); found != live.end())
        if (std::shared_ptr<AudioClip> clip = found->second.lock()) return clip;
    std::string why;
    std::optional<WavFormat> format = ReadWavHeader(path, &why);
    if (!format) {
        log::Error("cannot load the sound " + path + ": " + why);
        return nullptr;
    }
    // The constructor is private, which rules out make_shared.
    std::shared_ptr<AudioClip> clip(new AudioClip(path, *format));
    live[path] = clip;
    return clip;
}

AudioClip::~AudioClip() {
    ReleaseBuffer();
    auto& live = Live();
    // The entry goes only if it has expired; one that points to a living clip under the same path
    // stays.
    if (auto found = live.find(path_); found != live.end() && found->second.expired()) live.erase(found);
}

// Returns 0 without a device and tries again on the next call. A failed read or upload sets
// unreadable_, so later plays neither reread the file nor log the error again.
unsigned AudioClip::Buffer() {
    if (buffer_ || unreadable_ || !audio_device::IsOpen()) return buffer_;
    std::ifstream file(path_, std::ios::binary);
    std::vector<std::int16_t> samples = ReadWavFrames(file, format_, 0, format_.frames);
    if (samples.empty()) {
        log::Error("cannot read the sound " + path_);
        unreadable_ = true;
        return 0;
    }
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, format_.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(std::int16_t)), format_.rate);
    if (alGetError() != AL_NO_ERROR) {
        alDeleteBuffers(1, &buffer);
        log::Error("the sound device refused the sound " + path_);
        unreadable_ = true;
        return 0;
    }
    buffer_ = buffer;
    return buffer_;
}

void AudioClip::ReleaseBuffer() {
    if (!buffer_) return;
    if (audio_device::IsOpen()) {
        // OpenAL refuses to delete a buffer that a source still holds, so the voices let go of it
        // first.
        voices::Release(buffer_);
        alDeleteBuffers(1, &buffer_);
        if (alGetError() != AL_NO_ERROR) log::Error("the sound device kept the buffer of " + path_);
    }
    buffer_ = 0;
}

void AudioClip::ReleaseAllBuffers() {
    for (auto& [path, weak] : Live())
        if (std::shared_ptr<AudioClip> clip = weak.lock()) clip->ReleaseBuffer();
}

}  // namespace vq
