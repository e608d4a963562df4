#include "platform/audio/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include "platform/audio/AudioMixer.h"
#include "platform/core/Log.h"

namespace vq {
namespace {

constexpr int kFrequency = 44100;
constexpr int kChannels = 2;
constexpr int kMixerChannels = 64;

struct State {
    bool initialized = false;
    bool silent = true;
    bool reportedNoDevice = false;
    double gameTime = 0;
    std::uint64_t nextVoice = 1;
    std::vector<std::uint64_t> channelVoice;  // which voice owns each channel now
};

State& S() {
    static State state;
    return state;
}

// One fixed format on every device, so clips decoded for one suit any other.
bool OpenMixer() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudioDevice(kFrequency, AUDIO_S16SYS, kChannels, 1024, nullptr, 0) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

// The dummy driver decodes clips and plays nothing.
bool OpenSilentMixer() {
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    bool opened = OpenMixer();
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    return opened;
}

bool Owns(int channel, std::uint64_t voice) {
    const State& s = S();
    return channel >= 0 && channel < static_cast<int>(s.channelVoice.size()) && s.channelVoice[channel] == voice;
}

int MixVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

}  // namespace

void Audio::Init(bool headless) {
    State& s = S();
    if (s.initialized) return;
    s.silent = headless || !OpenMixer();
    if (s.silent && !headless && !s.reportedNoDevice) {
        log::Error(std::string("no sound device (") + SDL_GetError() + "); the game stays silent");
        s.reportedNoDevice = true;
    }
    if (s.silent && !OpenSilentMixer()) {
        log::Error(std::string("cannot start the sound mixer: ") + SDL_GetError() + "; no clip will load");
        s.initialized = true;
        return;
    }
    Mix_AllocateChannels(kMixerChannels);
    s.channelVoice.assign(kMixerChannels, 0);
    s.initialized = true;
}

void Audio::Shutdown() {
    State& s = S();
    if (!s.initialized) return;
    if (mixer::IsOpen()) {
        Mix_HaltChannel(-1);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    s.channelVoice.clear();
    s.initialized = false;
}

bool Audio::IsInitialized() { return S().initialized; }
bool Audio::IsSilent() { return S().silent; }
void Audio::Update(float dt) { S().gameTime += std::max(0.0f, dt); }

namespace mixer {

bool IsOpen() { return !S().channelVoice.empty(); }
bool IsSilent() { return S().silent; }

double Now() {
    if (S().silent) return S().gameTime;
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double BytesPerSecond() {
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    if (!Mix_QuerySpec(&frequency, &format, &channels)) return 0;
    return static_cast<double>(frequency) * channels * (SDL_AUDIO_BITSIZE(format) / 8);
}

std::uint64_t NewVoiceId() { return S().nextVoice++; }

int Start(Mix_Chunk* chunk, bool loop, float volume, std::uint64_t voice) {
    if (S().silent || !chunk || !IsOpen()) return -1;
    int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0 || channel >= static_cast<int>(S().channelVoice.size())) {
        log::Warning(std::string("no free sound channel: ") + Mix_GetError());
        return -1;
    }
    S().channelVoice[channel] = voice;
    Mix_Volume(channel, MixVolume(volume));
    return channel;
}

bool IsPlaying(int channel, std::uint64_t voice) { return Owns(channel, voice) && Mix_Playing(channel); }

void Halt(int channel, std::uint64_t voice) {
    if (Owns(channel, voice)) Mix_HaltChannel(channel);
}

void SetVolume(int channel, std::uint64_t voice, float volume) {
    if (Owns(channel, voice)) Mix_Volume(channel, MixVolume(volume));
}

void StopAfter(int channel, std::uint64_t voice, double seconds) {
    if (Owns(channel, voice)) Mix_ExpireChannel(channel, std::max(1, static_cast<int>(std::ceil(seconds * 1000))));
}

}  // namespace mixer
}  // namespace vq
