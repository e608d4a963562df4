/*
 * Checks loading of sound files and playback through AudioSource, using tones written into a
 * scratch folder. The sound system is started once for the fixture's tests and stopped after the
 * last of them. Playing time moves on by the seconds given to Audio::Update, so the tests state
 * exact moments and need not wait for real sound. The final test stands outside the fixture and
 * needs the system to be stopped.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <chrono>
#include <cstdint>
#include <fstream>
#include <thread>

#include "platform/audio/Audio.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/prefs/ScratchFolder.h"
#include "platform/resources/Resources.h"
#include "support/SoundMeasure.h"

using namespace vq;

namespace {

using test::WriteTone;

class AudioSourceTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { Audio::Init(true); }
    static void TearDownTestSuite() { Audio::Shutdown(); }

    // The length is the file name, so two calls with the same length write and load the same path;
    // the one-clip-per-file test depends on that.
    std::shared_ptr<AudioClip> Tone(float seconds) {
        std::string path = folder_ / ("tone" + std::to_string(seconds) + ".wav");
        WriteTone(path, seconds);
        return AudioClip::LoadFile(path);
    }

    test::ScratchFolder folder_;
};

}  // namespace

TEST_F(AudioSourceTest, ClipsKnowTheirLengthAtTheirOwnFormatAndLoadByResourcePath) {
    std::filesystem::create_directories(folder_ / "sounds");
    WriteTone(folder_ / "sounds/beep.wav", 0.5f, 11025);
    // The assets root is global, so it is put back right after the load and before the ASSERT,
    // which could leave the test and let later ones look in this folder.
    const std::string oldRoot = resources::AssetsRoot();
    resources::SetAssetsRoot(folder_.Path());
    // Named without its extension, unlike the paths given to LoadFile.
    std::shared_ptr<AudioClip> clip = AudioClip::Load("sounds/beep");
    resources::SetAssetsRoot(oldRoot);
    ASSERT_NE(clip, nullptr);
    EXPECT_NEAR(clip->Length(), 0.5f, 0.01f);
    struct Case {
        float seconds;
        int rate, channels, bits;
    } cases[] = {{1.25f, 22050, 1, 16}, {0.75f, 44100, 2, 16}, {0.4f, 8000, 1, 8}, {2.0f, 48000, 2, 8}};
    for (const Case& c : cases) {
        // The name carries the format, such as f22050-1-16.wav, so no case overwrites another's
        // file or is handed its clip.
        const std::string path = folder_ / ("f" + std::to_string(c.rate) + "-" + std::to_string(c.channels) + "-" + std::to_string(c.bits) + ".wav");
        WriteTone(path, c.seconds, c.rate, c.channels, c.bits);
        std::shared_ptr<AudioClip> tone = AudioClip::LoadFile(path);
        ASSERT_NE(tone, nullptr) << path;
        EXPECT_NEAR(tone->Length(), c.seconds, 0.01f) << path;
        EXPECT_EQ(tone->Format().channels, c.channels);
        EXPECT_EQ(tone->Format().rate, c.rate);
    }
}

TEST_F(AudioSourceTest, OneFileGivesOneClipWhileItIsHeld) {
    // Holding this pointer keeps the clip alive; the calls below then return the same object, and
    // a class set through one pointer is seen through the other.
    std::shared_ptr<AudioClip> first = Tone(0.3f);
    EXPECT_EQ(Tone(0.3f), first);
    first->SetClass(SoundClass::Voice);
    EXPECT_EQ(Tone(0.3f)->Class(), SoundClass::Voice);
}

TEST_F(AudioSourceTest, BrokenSoundFilesGiveNothingAndAnError) {
    struct Case {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"garbage", std::string(3000, '\x7e')},
        {"empty", ""},
        {"header cut short", "RIFF\x24\x00\x00\x00WAVEfmt "},
        {"ogg signature only", "OggS\x00\x02"},
        {"not PCM", std::string("RIFF\x24\x00\x00\x00WAVEfmt \x10\x00\x00\x00\x55\x00\x01\x00", 24) + std::string(12, '\x01')},
        {"no data chunk", std::string("RIFF\x24\x00\x00\x00WAVEfmt \x10\x00\x00\x00\x01\x00\x01\x00\x22\x56\x00\x00\x44\xac\x00\x00\x02\x00\x10\x00", 36)},
    };
    for (const Case& c : cases) {
        std::string path = folder_ / (std::string(c.name) + ".wav");
        // The stream is a temporary, closed at the end of this statement, so the bytes are on disk
        // before LoadFile opens the file.
        std::ofstream(path, std::ios::binary) << c.bytes;
        // One record per case, so that the count of 1 covers this load alone.
        test::LogRecord log;
        EXPECT_EQ(AudioClip::LoadFile(path), nullptr) << c.name;
        EXPECT_EQ(log.Count("[error]", "cannot load the sound"), 1) << c.name;
    }
    test::LogRecord log;
    EXPECT_EQ(AudioClip::Load("sounds/none-such"), nullptr);
    EXPECT_EQ(log.Count("[error]", "sound not found"), 1);
}

TEST_F(AudioSourceTest, APlayedClipSoundsForItsLengthInGameTime) {
    AudioSource source;
    source.SetClip(Tone(0.5f));
    EXPECT_FALSE(source.IsPlaying());
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    Audio::Update(0.45f);
    EXPECT_TRUE(source.IsPlaying());
    // 0.55 s in total, just past the end of the 0.5 s clip.
    Audio::Update(0.1f);
    EXPECT_FALSE(source.IsPlaying());
    source.Play();
    EXPECT_TRUE(source.IsPlaying()) << "Play starts the clip again from its beginning";
}

TEST_F(AudioSourceTest, ALoopSoundsUntilStopped) {
    AudioSource source;
    source.SetClip(Tone(0.5f));
    source.SetLoop(true);
    source.Play();
    // Ten seconds, or twenty passes of the clip.
    for (int frame = 0; frame < 600; ++frame) Audio::Update(1.0f / 60);
    EXPECT_TRUE(source.IsPlaying());
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, AOneShotEndsTheLoopWithItsCurrentPass) {
    AudioSource source;
    source.SetClip(Tone(0.5f));
    source.SetLoop(true);
    source.Play();
    Audio::Update(1.2f);  // in the third pass, which ends at 1.5 s
    // Starting a one-shot switches the source's loop off without cutting the sound: the pass under
    // way plays to its end and no further one begins.
    source.PlayOneShot(Tone(0.1f));
    EXPECT_FALSE(source.Loop());
    Audio::Update(0.25f);  // 1.45 s: the one-shot is over, the pass is not
    EXPECT_TRUE(source.IsPlaying());
    // The one-shot ended at 1.3 s, so only the third pass, ending at 1.5 s, could still have been
    // heard.
    Audio::Update(0.1f);  // 1.55 s
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, OneShotsOverlapEachOtherAndTheClip) {
    AudioSource source;
    source.SetClip(Tone(0.2f));
    source.Play();
    source.PlayOneShot(Tone(0.5f), 0.5f);
    Audio::Update(0.3f);
    source.PlayOneShot(Tone(0.5f));
    Audio::Update(0.4f);  // the first one-shot ended at 0.5 s, the second lasts to 0.8 s
    // At 0.7 s the clip (0.2 s) and the first one-shot are over, so IsPlaying is answering for the
    // second one-shot alone. At 0.85 s that has ended too.
    EXPECT_TRUE(source.IsPlaying());
    Audio::Update(0.15f);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, StopEndsOneShotsToo) {
    AudioSource source;
    source.PlayOneShot(Tone(1.0f));
    source.PlayOneShot(Tone(1.0f));
    EXPECT_TRUE(source.IsPlaying());
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, VolumeIsClampedAndMuteKeepsTheSoundGoing) {
    AudioSource source;
    struct Case {
        // Volume is held to the range 0 to 1: 1.5 becomes 1 and -0.5 becomes 0.
        float set, expected;
    } cases[] = {{0.25f, 0.25f}, {1.5f, 1.0f}, {-0.5f, 0.0f}, {1.0f, 1.0f}};
    for (const Case& c : cases) {
        source.SetVolume(c.set);
        EXPECT_EQ(source.Volume(), c.expected) << c.set;
    }
    source.SetClip(Tone(0.5f));
    source.SetMute(true);
    source.Play();
    EXPECT_TRUE(source.Mute());
    EXPECT_TRUE(source.IsPlaying()) << "a muted source still plays, unheard";
    source.SetMute(false);
    // Still within the 0.5 s clip, so switching mute on and off has neither stopped it nor used up
    // its time.
    Audio::Update(0.3f);
    EXPECT_TRUE(source.IsPlaying());
}

TEST_F(AudioSourceTest, MissingClipsAreWarnedAboutNotPlayed) {
    AudioSource source;
    test::LogRecord log;
    source.Play();
    source.PlayOneShot(nullptr);
    EXPECT_FALSE(source.IsPlaying());
    // One warning for Play without a clip and one for the null one-shot.
    EXPECT_EQ(log.Count("[warning]"), 2);
}

// A plain TEST, so the fixture's Audio::Init does not run for it. The tone itself is a valid file,
// which leaves the stopped sound system as the reason for the null clip.
TEST(Audio, ClipsNeedTheSoundSystem) {
    test::ScratchFolder folder;
    WriteTone(folder / "t.wav", 0.1f);
    test::LogRecord log;
    EXPECT_EQ(AudioClip::LoadFile(folder / "t.wav"), nullptr);
    EXPECT_EQ(log.Count("[error]", "not running"), 1);
}

