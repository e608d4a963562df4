#pragma once
// A decoded sound (WAV or OGG), shared by the sources that play it.
#include <memory>
#include <string>
#include <string_view>

struct Mix_Chunk;

namespace vq {

class AudioClip {
public:
    /// By resource path ("sounds/click"): the file as named, else with .wav, else with .ogg.
    /// Nothing, with an error in the log, when it is missing, undecodable, or Audio is not
    /// initialised.
    static std::shared_ptr<AudioClip> Load(std::string_view resourcePath);
    static std::shared_ptr<AudioClip> LoadFile(const std::string& path);

    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& Name() const { return name_; }
    /// Seconds.
    float Length() const { return length_; }
private:
    friend class AudioSource;

    AudioClip(std::string name, Mix_Chunk* chunk, float length) : name_(std::move(name)), chunk_(chunk), length_(length) {}

    std::string name_;
    Mix_Chunk* chunk_;
    float length_;
};

}  // namespace vq
