#pragma once
// A sound from a WAV file, shared by the sources that play it. Loading reads the header only;
// the samples are read at their own format when the clip is first played, and a long clip
// (music, ambience) is streamed from its file instead.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/audio/SoundClass.h"
#include "platform/audio/WavReader.h"

namespace vq {

class AudioClip {
public:
    /// By resource path ("sounds/click"): the file as named, else with .wav. Nothing, with an
    /// error in the log, when it is missing, not a WAV we can play, or Audio is not initialised.
    /// The same file gives the same clip while anyone holds it.
    static std::shared_ptr<AudioClip> Load(std::string_view resourcePath);
    static std::shared_ptr<AudioClip> LoadFile(const std::string& path);

    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& Name() const { return path_; }
    const std::string& Path() const { return path_; }
    /// Seconds.
    float Length() const { return static_cast<float>(format_.Seconds()); }
    const WavFormat& Format() const { return format_; }

    /// The class it is mixed in when its source does not say (the sound list sets it).
    std::optional<SoundClass> Class() const { return class_; }
    void SetClass(SoundClass soundClass) { class_ = soundClass; }

    /// Longer clips stream from their file.
    static constexpr double kStreamFromSeconds = 8.0;
    bool Streams() const { return format_.Seconds() >= kStreamFromSeconds; }

    /// The device buffer, filled at first use; 0 when the samples cannot be read.
    unsigned Buffer();
    /// Every clip gives its device buffer back (the device is closing).
    static void ReleaseAllBuffers();

private:
    AudioClip(std::string path, const WavFormat& format) : path_(std::move(path)), format_(format) {}
    void ReleaseBuffer();

    std::string path_;
    WavFormat format_;
    std::optional<SoundClass> class_;
    unsigned buffer_ = 0;
    bool unreadable_ = false;
};

}  // namespace vq
