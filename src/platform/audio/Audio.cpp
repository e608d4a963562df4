#include "platform/audio/Audio.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioVoices.h"
#include "platform/audio/SoundClass.h"
#include "platform/audio/WavCapture.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"

namespace vq {
namespace {

// The whole mix over the classes' levels (bench_sound_mix): loud enough to play at the
// volume of other games, with the limiter catching what a big fight adds on top.
constexpr float kMasterGain = 2.0f;
// OpenAL mixes into floats and limits them to full scale; the last stage sets the mix 1 dB
// under it, so no sample that leaves the game is ever at full scale.
constexpr float kCeiling = 0.891f;
constexpr int kDeviceFrames = 1024;

struct State {
    bool initialized = false;
    bool silent = true;
    bool reportedNoDevice = false;
    double gameTime = 0;
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    bool capturing = false;  // rendered by game time, not by a sound card
    LPALCRENDERSAMPLESSOFT renderSamples = nullptr;
    SDL_AudioDeviceID output = 0;
    std::vector<float> deviceMix;  // the sound card's thread only
    std::vector<float> captureMix;
    std::uint64_t renderedFrames = 0;
    std::unique_ptr<WavCapture> capture;
    std::vector<std::int16_t> captured;
    audio_device::Efx efx;
    bool hasEfx = false;
    Vec3 listener;
    unsigned heardClasses = ~0u;  // one bit a class
};

State& S() {
    static State state;
    return state;
}

unsigned HeardClasses() {
    const std::vector<std::string> solo = settings::GetList("sound.solo");
    if (solo.empty()) return ~0u;
    unsigned heard = 0;
    for (const std::string& name : solo) {
        if (auto soundClass = SoundClassNamed(name)) heard |= 1u << static_cast<unsigned>(*soundClass);
        else log::Warning("sound.solo: no sound class " + name);
    }
    return heard;
}

// The context every device gets: HRTF only when asked for (it colours speakers), a limiter
// on the output so a loud moment bends instead of clipping.
bool CreateContext(State& s, ALCint format[], int formatCount) {
    std::vector<ALCint> attributes(format, format + formatCount);
    const bool hrtf = settings::GetBool("sound.hrtf", false);
    attributes.insert(attributes.end(), {ALC_HRTF_SOFT, hrtf ? ALC_TRUE : ALC_FALSE, ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0});
    s.context = alcCreateContext(s.device, attributes.data());
    if (!s.context || !alcMakeContextCurrent(s.context)) {
        if (s.context) alcDestroyContext(s.context);
        s.context = nullptr;
        return false;
    }
    alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
    alListenerf(AL_GAIN, kMasterGain);
    alDopplerFactor(0.0f);
    s.hasEfx = alcIsExtensionPresent(s.device, "ALC_EXT_EFX") == ALC_TRUE;
    if (s.hasEfx) {
        s.efx.GenFilters = reinterpret_cast<LPALGENFILTERS>(alGetProcAddress("alGenFilters"));
        s.efx.DeleteFilters = reinterpret_cast<LPALDELETEFILTERS>(alGetProcAddress("alDeleteFilters"));
        s.efx.Filteri = reinterpret_cast<LPALFILTERI>(alGetProcAddress("alFilteri"));
        s.efx.Filterf = reinterpret_cast<LPALFILTERF>(alGetProcAddress("alFilterf"));
        s.hasEfx = s.efx.GenFilters && s.efx.DeleteFilters && s.efx.Filteri && s.efx.Filterf;
    }
    if (hrtf) {
        ALCint status = ALC_HRTF_DISABLED_SOFT;
        alcGetIntegerv(s.device, ALC_HRTF_STATUS_SOFT, 1, &status);
        log::Info(status == ALC_HRTF_ENABLED_SOFT || status == ALC_HRTF_REQUIRED_SOFT
                      ? "sound: HRTF on, for headphones"
                      : "sound: HRTF asked for but not available (status " + std::to_string(status) + ")");
    }
    return true;
}

// OpenAL renders on demand into floats, for the sound card (SDL pulls it) or a capture.
bool OpenLoopback(State& s) {
    auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    s.renderSamples = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
    if (!open || !s.renderSamples) return false;
    s.device = open(nullptr);
    if (!s.device) return false;
    ALCint format[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                       ALC_FREQUENCY, Audio::kMixRate};
    if (CreateContext(s, format, 6)) return true;
    alcCloseDevice(s.device);
    s.device = nullptr;
    return false;
}

void CloseLoopback(State& s) {
    if (!s.device) return;
    voices::Close();
    AudioClip::ReleaseAllBuffers();
    alcMakeContextCurrent(nullptr);
    if (s.context) alcDestroyContext(s.context);
    alcCloseDevice(s.device);
    s.device = nullptr;
    s.context = nullptr;
}

// The last stage: the limited float mix, under the ceiling, as 16-bit samples.
void Render(State& s, std::vector<float>& mix, std::int16_t* out, std::size_t frames) {
    mix.resize(frames * 2);
    s.renderSamples(s.device, mix.data(), static_cast<ALCsizei>(frames));
    for (std::size_t i = 0; i < frames * 2; ++i)
        out[i] = static_cast<std::int16_t>(std::lround(std::clamp(mix[i], -1.0f, 1.0f) * kCeiling * 32767.0f));
}

void FeedSoundCard(void* user, Uint8* stream, int bytes) {
    State& s = *static_cast<State*>(user);
    Render(s, s.deviceMix, reinterpret_cast<std::int16_t*>(stream), static_cast<std::size_t>(bytes) / 4);
}

bool OpenSoundCard(State& s) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (!OpenLoopback(s)) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    SDL_AudioSpec want{};
    want.freq = Audio::kMixRate;
    want.format = AUDIO_S16SYS;
    want.channels = 2;
    want.samples = kDeviceFrames;
    want.callback = FeedSoundCard;
    want.userdata = &s;
    s.deviceMix.reserve(kDeviceFrames * 4);
    s.output = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    if (s.output == 0) {
        // SDL's sound stays initialised: quitting it after a failed probe takes about 90 ms of
        // the boot on a machine without a card; it ends with the program.
        CloseLoopback(s);
        return false;
    }
    return true;
}

void Started(State& s) {
    s.silent = false;
    s.heardClasses = HeardClasses();
    s.renderedFrames = 0;
    s.gameTime = 0;
    voices::Open();
    Audio::SetListener({}, Vec3::Forward(), Vec3::Up());
    s.initialized = true;
}

// The samples of the game time passed since the last render.
void RenderCapture(State& s) {
    const auto due = static_cast<std::uint64_t>(std::floor(s.gameTime * Audio::kMixRate));
    if (due <= s.renderedFrames) return;
    const auto frames = static_cast<std::size_t>(due - s.renderedFrames);
    const std::size_t first = s.captured.size();
    s.captured.resize(first + frames * 2);
    Render(s, s.captureMix, s.captured.data() + first, frames);
    if (s.capture) s.capture->Append(s.captured.data() + first, static_cast<std::size_t>(frames) * 2);
    s.renderedFrames = due;
    // Without a reader in the game, keep only what the file has not yet taken.
    if (s.capture && s.captured.size() > 8u * Audio::kMixRate) s.captured.clear();
}

}  // namespace

void Audio::Init(bool headless) {
    State& s = S();
    if (s.initialized) return;
    if (std::string file = settings::Get("sound.capture"); !file.empty()) {
        InitCapture(file);
        return;
    }
    if (!headless && OpenSoundCard(s)) {
        Started(s);
        SDL_PauseAudioDevice(s.output, 0);
        return;
    }
    if (!headless && !s.reportedNoDevice) {
        log::Error(std::string("no sound device (") + SDL_GetError() + "); the game stays silent");
        s.reportedNoDevice = true;
    }
    s.silent = true;
    s.gameTime = 0;
    s.initialized = true;
}

void Audio::InitCapture(const std::string& wavPath) {
    State& s = S();
    if (s.initialized) return;
    if (!OpenLoopback(s)) {
        log::Error("cannot render sound for a capture; the game stays silent");
        s.silent = true;
        s.initialized = true;
        return;
    }
    s.captured.clear();
    s.capturing = true;
    if (!wavPath.empty()) {
        s.capture = std::make_unique<WavCapture>(wavPath, kMixRate, 2);
        if (!s.capture->Ok()) {
            log::Error("cannot write the sound capture " + wavPath);
            s.capture.reset();
        } else {
            log::Info("sound: capturing the mix into " + wavPath);
        }
    }
    Started(s);
}

void Audio::Shutdown() {
    State& s = S();
    if (!s.initialized) return;
    if (s.output) {
        SDL_CloseAudioDevice(s.output);
        s.output = 0;
        CloseLoopback(s);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    CloseLoopback(s);
    s.capture.reset();
    s.capturing = false;
    s.hasEfx = false;
    s.silent = true;
    s.initialized = false;
}

bool Audio::IsInitialized() { return S().initialized; }
bool Audio::IsSilent() { return S().silent; }

void Audio::SetListener(Vec3 position, Vec3 forward, Vec3 up) {
    State& s = S();
    s.listener = position;
    if (s.silent) return;
    alListener3f(AL_POSITION, position.x, position.y, -position.z);
    const ALfloat orientation[6] = {forward.x, forward.y, -forward.z, up.x, up.y, -up.z};
    alListenerfv(AL_ORIENTATION, orientation);
}

Vec3 Audio::ListenerPosition() { return S().listener; }

void Audio::Update(float dt) {
    State& s = S();
    s.gameTime += std::max(0.0f, dt);
    if (s.silent) return;
    voices::Update(dt);
    if (s.capturing) RenderCapture(s);
}

std::vector<std::int16_t> Audio::TakeCaptured() {
    std::vector<std::int16_t> out;
    out.swap(S().captured);
    return out;
}

namespace audio_device {

bool IsOpen() { return S().initialized && !S().silent; }
bool IsSilent() { return S().silent; }

double Now() {
    if (S().silent || S().capturing) return S().gameTime;
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

Vec3 Listener() { return S().listener; }
const Efx* Filters() { return S().hasEfx ? &S().efx : nullptr; }
bool ClassHeard(int soundClass) { return (S().heardClasses >> soundClass) & 1u; }

}  // namespace audio_device
}  // namespace vq
