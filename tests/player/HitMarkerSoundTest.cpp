// The hit markers' ticks as the mix plays them (interface sounds, at the marker's own volume)
// sit under the shots: every marker peaks lower, and is quieter at its loudest, than the
// quietest shot of any weapon class (a grenade launcher's thump, a sub-machine gun's crack).
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/Audio.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "player/HIT_MARKER_Script.h"
#include "support/SoundMeasure.h"

namespace {

struct Heard {
    int peak = 0;
    double loudestDb = -200;  // RMS of the loudest 50 ms
};

// Clips stay loaded for the whole test, as the sound manager keeps them for the whole game.
Heard Hear(const std::string& sound, vq::SoundClass soundClass, float volume, std::vector<std::shared_ptr<vq::AudioClip>>& loaded) {
    std::shared_ptr<vq::AudioClip> clip = vq::AudioClip::Load(sound);
    EXPECT_NE(clip, nullptr) << sound;
    if (!clip) return {};
    loaded.push_back(clip);
    vq::AudioSource source;
    source.SetSpatial(false);
    source.SetSoundClass(soundClass);
    source.PlayOneShot(clip, volume);
    for (int frame = 0; frame < 150; ++frame) vq::Audio::Update(1.0f / 60);
    const std::vector<std::int16_t> heard = vq::Audio::TakeCaptured();
    Heard levels{vq::test::PeakOf(heard), -200};
    const std::size_t window = static_cast<std::size_t>(vq::Audio::kMixRate / 20);
    for (std::size_t from = 0; from + window <= heard.size() / 2; from += window / 2)
        levels.loudestDb = std::max(levels.loudestDb, vq::test::MixDb(heard, from, from + window));
    return levels;
}

TEST(HitMarkerSound, EveryMarkerSitsUnderTheQuietestShot) {
    vq::Audio::Shutdown();
    vq::Audio::InitCapture("");
    vq::Audio::SetListener({}, vq::Vec3::Forward(), vq::Vec3::Up());
    std::vector<std::shared_ptr<vq::AudioClip>> loaded;
    Heard quietest{32767, 0};
    for (int shot = 15; shot <= 22; ++shot) {
        const Heard heard = Hear("sounds/" + std::to_string(shot), vq::SoundClass::Shot, 1.0f, loaded);
        quietest.peak = std::min(quietest.peak, heard.peak);
        quietest.loudestDb = std::min(quietest.loudestDb, heard.loudestDb);
    }
    const HIT_MARKER_Script marker;
    for (int sound : {78, 79, 80}) {
        const Heard heard = Hear("sounds/" + std::to_string(sound), vq::SoundClass::Interface, marker.Sound_Volume, loaded);
        EXPECT_GT(heard.peak, 300) << sound << " is heard";
        EXPECT_LT(heard.peak, 0.85 * quietest.peak) << sound << " peaks at least 1.5 dB lower";
        EXPECT_LT(heard.loudestDb, quietest.loudestDb - 6) << sound << " is at least 6 dB quieter";
    }
    loaded.clear();
    vq::Audio::Shutdown();
}

}  // namespace
