// The mix as it would leave the speakers, rendered by game time: where a sound comes from,
// how loud and bright it is with distance, the limiter, ducking and streamed clips.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "platform/audio/Audio.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/WavReader.h"
#include "platform/core/Settings.h"
#include "platform/prefs/ScratchFolder.h"
#include "support/SoundMeasure.h"

using namespace vq;

namespace {

// Each case runs on a freshly started capture engine. Sounds advance by the seconds passed to
// Audio::Update, so levels are measured without waiting in real time.
class CapturedMix : public ::testing::Test {
protected:
    void SetUp() override {
        // Ends whatever an earlier test left running, so that InitCapture starts from nothing.
        Audio::Shutdown();
        Audio::InitCapture("");
        // A fatal failure here makes gtest skip the test body, so no case measures an engine that
        // renders nothing.
        ASSERT_FALSE(Audio::IsSilent());
        // Listener at the origin, looking along +z. The positions in the cases read from there:
        // negative x is left, positive z is ahead.
        Audio::SetListener({}, Vec3::Forward(), Vec3::Up());
    }
    void TearDown() override { Audio::Shutdown(); }

    // Length and level are both part of the file name, so clips that differ in either get files of
    // their own: 0.5 s at 0.25 becomes "noise0.500000-0.250000.wav". The same pair writes the same
    // file again.
    std::shared_ptr<AudioClip> Noise(float seconds = 1.0f, float level = 0.25f) {
        const std::string path = folder_ / ("noise" + std::to_string(seconds) + "-" + std::to_string(level) + ".wav");
        test::WriteNoise(path, seconds, level);
        return AudioClip::LoadFile(path);
    }
    std::shared_ptr<AudioClip> Tone(float seconds) {
        const std::string path = folder_ / ("tone" + std::to_string(seconds) + ".wav");
        test::WriteTone(path, seconds);
        return AudioClip::LoadFile(path);
    }

    // Plays `clip` once from `position` and gives what was heard over `seconds`.
    std::vector<std::int16_t> HearFrom(Vec3 position, const std::shared_ptr<AudioClip>& clip, float seconds = 0.5f,
                                       bool spatial = true) {
        // The source lives for this call alone, so a clip longer than `seconds` is cut off on
        // return. TakeCaptured hands over what was rendered since the last take; a caller that has
        // run the mix before must take that first, or it is measured along with this sound.
        AudioSource source;
        source.SetSpatial(spatial);
        source.SetPosition(position);
        source.PlayOneShot(clip);
        Run(seconds);
        return Audio::TakeCaptured();
    }

    // Steps of a sixtieth, like game frames. A step that begins before the end is run whole, so
    // the result can be about a frame longer than asked.
    static void Run(float seconds) {
        for (float t = 0; t < seconds; t += 1.0f / 60) Audio::Update(1.0f / 60);
    }

    // Destroyed with the fixture, which gtest does after TearDown. Audio is therefore shut down
    // before the folder goes from under a streamed clip or a capture file.
    test::ScratchFolder folder_;
};

TEST_F(CapturedMix, ASoundIsLouderOnTheSideItComesFrom) {
    struct Case {
        const char* where;
        Vec3 position;
        double leftOverRight;  // dB: at least this much (negative: at most)
    } cases[] = {
        {"left", {-4, 0, 0}, 6},
        {"right", {4, 0, 0}, -6},
        {"ahead on the left", {-3, 0, 3}, 3},
    };
    auto clip = Noise();
    for (const Case& c : cases) {
        const test::ChannelLevels heard = test::Levels(HearFrom(c.position, clip));
        const double difference = heard.leftDb - heard.rightDb;
        // The sign of the bound picks the check: 6 asks for a left channel more than 6 dB above
        // the right, -6 for one more than 6 dB below it.
        if (c.leftOverRight > 0) EXPECT_GT(difference, c.leftOverRight) << c.where;
        else EXPECT_LT(difference, c.leftOverRight) << c.where;
    }
    const test::ChannelLevels ahead = test::Levels(HearFrom({0, 0, 5}, clip));
    EXPECT_NEAR(ahead.leftDb, ahead.rightDb, 1.0) << "ahead is heard in the middle";
}

TEST_F(CapturedMix, TheListenerTurningMovesTheSoundToTheOtherSide) {
    auto clip = Noise();
    // Up stays the same, so this is a half turn on the spot, and what lies at -x is now to the
    // right.
    Audio::SetListener({}, -Vec3::Forward(), Vec3::Up());
    const test::ChannelLevels heard = test::Levels(HearFrom({-4, 0, 0}, clip));
    EXPECT_GT(heard.rightDb - heard.leftDb, 6) << "facing back, the world's left is on the right";
}

TEST_F(CapturedMix, AFarSoundIsQuieterAndDuller) {
    auto clip = Noise();
    const std::vector<std::int16_t> near = HearFrom({0, 0, 2}, clip);
    const std::vector<std::int16_t> far = HearFrom({0, 0, 20}, clip);
    // Ten times the distance would cost 20 dB if loudness simply followed one over distance.
    // Asking for 12 leaves the falloff curve some freedom.
    EXPECT_GE(test::MixDb(near) - test::MixDb(far), 12.0);
    EXPECT_LT(test::Brightness(far), 0.7 * test::Brightness(near)) << "a far sound loses its top";
    // Just the order is checked here, so a curve that flattens out before 80 would fail while a
    // gentle one passes.
    const std::vector<std::int16_t> beyond = HearFrom({0, 0, 80}, clip);
    EXPECT_LT(test::MixDb(beyond), test::MixDb(far)) << "and keeps falling off";
}

TEST_F(CapturedMix, InterfaceSoundsAndMusicAreHeardFromNoPlace) {
    auto clip = Noise();
    // With spatial off, the position 20 to the left must change neither the balance nor, against
    // the same clip at the origin below, the level.
    const std::vector<std::int16_t> placed = HearFrom({-20, 0, 0}, clip, 0.5f, false);
    const test::ChannelLevels heard = test::Levels(placed);
    EXPECT_NEAR(heard.leftDb, heard.rightDb, 0.5);
    EXPECT_NEAR(test::MixDb(placed), test::MixDb(HearFrom({}, clip, 0.5f, false)), 0.5) << "and never fade with distance";
}

TEST_F(CapturedMix, ACrowdOfLoudSoundsNeverReachesFullScale) {
    std::shared_ptr<AudioClip> loud = Noise(1.0f, 1.0f);
    // Four classes of twelve make 48 sources at full level. They are held here until the mix is
    // taken, so that none is destroyed before it has been rendered.
    std::vector<std::unique_ptr<AudioSource>> crowd;
    for (SoundClass soundClass : {SoundClass::Shot, SoundClass::Explosion, SoundClass::Voice, SoundClass::Effect}) {
        for (int i = 0; i < 12; ++i) {
            auto source = std::make_unique<AudioSource>();
            source->SetSpatial(false);
            source->SetSoundClass(soundClass);
            source->PlayOneShot(loud);
            crowd.push_back(std::move(source));
        }
    }
    Run(1.0f);
    const std::vector<std::int16_t> heard = Audio::TakeCaptured();
    // About half of the 16-bit range. Without this check a mix that came out silent would pass the
    // full-scale test below.
    EXPECT_GT(test::PeakOf(heard), 16000) << "the crowd is loud";
    EXPECT_EQ(test::FullScaleSamples(heard), 0u) << "the limiter holds it under full scale";
}

TEST_F(CapturedMix, MusicDucksUnderAnExplosionAndComesBack) {
    AudioSource music, blast;
    music.SetSpatial(false);
    music.SetSoundClass(SoundClass::Music);
    music.SetClip(Tone(1.0f));
    // The case runs for more than four seconds and the tone lasts one, so the music has to loop to
    // be there for each measurement.
    music.SetLoop(true);
    music.Play();
    Run(0.5f);
    const double before = test::MixDb(Audio::TakeCaptured());
    blast.SetSoundClass(SoundClass::Explosion);
    // Ducking must therefore follow from an Explosion sound being played and not from how loud it
    // is.
    blast.SetVolume(0);  // unheard here, so the music alone is measured
    blast.PlayOneShot(Noise());
    // The window opens with the blast, so the fade down is part of the average, and the duck must
    // be quick enough to still bring it 6 dB lower.
    Run(0.2f);
    const double under = test::MixDb(Audio::TakeCaptured());
    // The one-second blast has about 0.8 s left at this point, which leaves some 2.2 s for the
    // music to come back up.
    Run(3.0f);
    // Drops the recovery, so that `after` holds the last half second alone.
    Audio::TakeCaptured();
    Run(0.5f);
    const double after = test::MixDb(Audio::TakeCaptured());
    EXPECT_LT(under, before - 6);
    EXPECT_NEAR(after, before, 1.0);
}

TEST_F(CapturedMix, ALongClipStreamsThroughItsLoopWithoutAGap) {
    // One second past the streaming threshold. The assertion below keeps the case from passing on
    // a clip held whole in memory.
    std::shared_ptr<AudioClip> song = Tone(AudioClip::kStreamFromSeconds + 1.0f);
    ASSERT_TRUE(song->Streams());
    AudioSource music;
    music.SetSpatial(false);
    music.SetClip(song);
    music.SetLoop(true);
    music.Play();
    // Two whole passes and a second more, so playback crosses the wrap twice.
    Run(2 * song->Length() + 1.0f);
    EXPECT_TRUE(music.IsPlaying());
    const std::vector<std::int16_t> heard = Audio::TakeCaptured();
    // Every 50 ms of two passes and the wrap between them carries the tone.
    const std::size_t window = Audio::kMixRate / 20;
    // `from` counts stereo frames, while `heard` holds two samples for each, hence the size
    // halved. Averaging over the whole take would hide a short gap; a 50 ms window that falls into
    // one drops below the limit.
    for (std::size_t from = 0; from + window < heard.size() / 2; from += window)
        ASSERT_GT(test::MixDb(heard, from, from + window), -30.0) << "a gap at " << static_cast<double>(from) / Audio::kMixRate << " s";
    // Looping is switched off in mid-pass. The pass under way plays to its end, so one length and
    // a second more is enough wherever it stood.
    music.SetLoop(false);
    Run(song->Length() + 1.0f);
    EXPECT_FALSE(music.IsPlaying()) << "the loop ended with its pass";
}

TEST_F(CapturedMix, EachSourceHasItsOwnVoiceAndRestsBetweenCalls) {
    std::shared_ptr<AudioClip> groan = Tone(0.5f);
    // The class goes on the clip because HearFrom makes its own source and sets no class on it.
    groan->SetClass(SoundClass::Voice);
    // Zero crossings a second measure the pitch each source gives the same clip.
    double lowest = 1e9, highest = 0;
    // Each turn hears a new AudioSource, so the clip is the same and the source is what differs.
    for (int zombie = 0; zombie < 8; ++zombie) {
        const std::vector<std::int16_t> heard = HearFrom({0, 0, 2}, groan, 0.4f);
        int crossings = 0;
        // Left and right samples alternate, so stepping by two compares neighbours of the same
        // channel. Each take has the same length, which lets the raw counts stand for pitch
        // without dividing by time.
        for (std::size_t i = 2; i < heard.size(); i += 2) crossings += (heard[i] < 0) != (heard[i - 2] < 0);
        lowest = std::min<double>(lowest, crossings);
        highest = std::max<double>(highest, crossings);
    }
    // With a lowest count of 400, the highest has to be above 420.
    EXPECT_GT(highest / lowest, 1.05) << "eight zombies do not share one pitch";

    AudioSource zombie;
    zombie.SetPosition({0, 0, 2});
    zombie.PlayOneShot(groan);
    Run(0.2f);
    zombie.PlayOneShot(groan);  // while it still calls
    // The first call has roughly 0.3 s left when the second is asked for. Half a second lets it
    // finish, and the refused call must not have been queued behind it.
    Run(0.5f);
    EXPECT_FALSE(zombie.IsPlaying()) << "one call at a time";
    zombie.PlayOneShot(groan);  // straight after, while it rests
    EXPECT_FALSE(zombie.IsPlaying());
    // The rest has to be over within these four seconds.
    Run(4.0f);
    zombie.PlayOneShot(groan);
    EXPECT_TRUE(zombie.IsPlaying()) << "rested, it calls again";
}

// A clip freed while its buffer still sits on a voice (played and done, or cut off) must leave
// no error behind: the next clip read would take it for its own and never be heard.
TEST_F(CapturedMix, AClipFreedAfterPlayingLeavesTheNextClipPlayable) {
    for (bool cutOff : {false, true}) {
        {
            // A 0.1 s tone has ended by itself when the 0.3 s run is over; a 2 s tone is still
            // playing when its source is destroyed.
            std::shared_ptr<AudioClip> shot = Tone(cutOff ? 2.0f : 0.1f);
            AudioSource gun;
            gun.PlayOneShot(shot);
            Run(0.3f);
        }  // the source and the clip go; the voice still holds the clip's buffer
        // Takes away what the shot left in the capture, so the level below is that of the next
        // clip.
        Audio::TakeCaptured();
        // The slightly different level gives the second turn a new file name, so it loads a path
        // that the first turn has not loaded already.
        std::shared_ptr<AudioClip> next = Noise(0.5f, 0.25f + (cutOff ? 0.01f : 0.0f));
        ASSERT_NE(next->Buffer(), 0u) << (cutOff ? "after a clip cut off" : "after a clip played out");
        EXPECT_GT(test::MixDb(HearFrom({0, 0, 2}, next, 0.4f)), -40.0);
    }
}

TEST_F(CapturedMix, SoloMeasuresOneClassOfTheMix) {
    Audio::Shutdown();
    // The setting has to be in place before InitCapture, which is why the engine from SetUp is
    // shut down first. It is cleared right after the start so that later cases do not inherit it,
    // and the solo must hold for this run all the same.
    settings::Set("sound.solo", "shot");
    Audio::InitCapture("");
    settings::Clear();
    auto clip = Noise();
    AudioSource shot, voice;
    shot.SetSoundClass(SoundClass::Shot);
    voice.SetSoundClass(SoundClass::Voice);
    EXPECT_LT(test::MixDb(HearFrom({0, 0, 1}, clip)), -90) << "an effect-class sound is not a shot";
    voice.PlayOneShot(clip);
    Run(0.5f);
    EXPECT_LT(test::MixDb(Audio::TakeCaptured()), -90);
    shot.PlayOneShot(clip);
    Run(0.5f);
    // The same clip is heard once its class is the chosen one, which shows that the silence above
    // came from the solo and not from a dead mix.
    EXPECT_GT(test::MixDb(Audio::TakeCaptured()), -40);
}

TEST_F(CapturedMix, ACaptureFileHoldsWhatWasRendered) {
    Audio::Shutdown();
    const std::string file = folder_ / "mix.wav";
    Audio::InitCapture(file);
    HearFrom({-3, 0, 0}, Noise(), 1.0f);
    // A WAV header carries the length of its data, which is settled once rendering has ended, so
    // the file is closed before it is read.
    Audio::Shutdown();
    std::optional<WavFormat> format = ReadWavHeader(file, nullptr);
    ASSERT_TRUE(format.has_value());
    EXPECT_EQ(format->channels, 2);
    EXPECT_EQ(format->rate, Audio::kMixRate);
    // Run may go a frame past the second; 0.03 s allows for a little under two frames of 1/60 s.
    EXPECT_NEAR(format->Seconds(), 1.0, 0.03);
}

TEST_F(CapturedMix, HeadphonesGetHrtfOnlyWhenAskedFor) {
    // Made before the restart so that it is there to catch the messages of InitCapture.
    test::LogRecord quiet;
    Audio::Shutdown();
    Audio::InitCapture("");
    EXPECT_EQ(quiet.Count("[info]", "HRTF"), 0);
    Audio::Shutdown();
    settings::Set("sound.hrtf", "true");
    // A second record, so that the count below belongs to the start with the setting on.
    test::LogRecord log;
    Audio::InitCapture("");
    settings::Clear();
    EXPECT_EQ(log.Count("[info]", "sound: HRTF on"), 1);
    // The plain mix is asked for 6 dB at this position. Here 3 dB is enough, as HRTF places a
    // sound by more than the level difference between the ears.
    const test::ChannelLevels heard = test::Levels(HearFrom({-4, 0, 0}, Noise()));
    EXPECT_GT(heard.leftDb - heard.rightDb, 3) << "still heard on its side";
}

}  // namespace
