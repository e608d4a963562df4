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

using namespace vq;

namespace {

// A mono 16-bit PCM WAV file holding a tone of that many seconds.
void WriteTone(const std::string& path, float seconds, int rate = 22050) {
    auto samples = static_cast<std::uint32_t>(seconds * rate);
    std::uint32_t dataBytes = samples * 2;
    std::ofstream out(path, std::ios::binary);
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out << "RIFF";
    u32(36 + dataBytes);
    out << "WAVEfmt ";
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(static_cast<std::uint32_t>(rate));
    u32(static_cast<std::uint32_t>(rate) * 2);
    u16(2);
    u16(16);
    out << "data";
    u32(dataBytes);
    for (std::uint32_t i = 0; i < samples; ++i) u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(8000 * std::sin(i * 0.05))));
}

class AudioSourceTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { Audio::Init(true); }
    static void TearDownTestSuite() { Audio::Shutdown(); }

    std::shared_ptr<AudioClip> Tone(float seconds) {
        std::string path = folder_ / ("tone" + std::to_string(seconds) + ".wav");
        WriteTone(path, seconds);
        return AudioClip::LoadFile(path);
    }

    test::ScratchFolder folder_;
};

}  // namespace

TEST_F(AudioSourceTest, ClipsKnowTheirLengthAndLoadByResourcePath) {
    std::filesystem::create_directories(folder_ / "sounds");
    WriteTone(folder_ / "sounds/beep.wav", 0.5f, 11025);
    const std::string oldRoot = resources::AssetsRoot();
    resources::SetAssetsRoot(folder_.Path());
    std::shared_ptr<AudioClip> clip = AudioClip::Load("sounds/beep");
    resources::SetAssetsRoot(oldRoot);
    ASSERT_NE(clip, nullptr);
    EXPECT_NEAR(clip->Length(), 0.5f, 0.01f);
    ASSERT_NE(Tone(1.25f), nullptr);
    EXPECT_NEAR(Tone(1.25f)->Length(), 1.25f, 0.01f);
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
    };
    for (const Case& c : cases) {
        std::string path = folder_ / (std::string(c.name) + ".wav");
        std::ofstream(path, std::ios::binary) << c.bytes;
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
    source.PlayOneShot(Tone(0.1f));
    EXPECT_FALSE(source.Loop());
    Audio::Update(0.25f);  // 1.45 s: the one-shot is over, the pass is not
    EXPECT_TRUE(source.IsPlaying());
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
    Audio::Update(0.3f);
    EXPECT_TRUE(source.IsPlaying());
}

TEST_F(AudioSourceTest, MissingClipsAreWarnedAboutNotPlayed) {
    AudioSource source;
    test::LogRecord log;
    source.Play();
    source.PlayOneShot(nullptr);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(log.Count("[warning]"), 2);
}

TEST(Audio, WithoutASoundDeviceTheGameStaysSilentAndSaysSoOnce) {
    const char* old = std::getenv("SDL_AUDIODRIVER");
    const std::string saved = old ? old : "";
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    test::ScratchFolder folder;
    test::LogRecord log;
    for (int run = 0; run < 2; ++run) {
        Audio::Init(false);
        EXPECT_TRUE(Audio::IsSilent());
        WriteTone(folder / "t.wav", 0.3f);
        AudioSource source;
        source.SetClip(AudioClip::LoadFile(folder / "t.wav"));
        ASSERT_NE(source.Clip(), nullptr) << "clips still load";
        source.Play();
        Audio::Update(0.2f);
        EXPECT_TRUE(source.IsPlaying());
        Audio::Update(0.2f);
        EXPECT_FALSE(source.IsPlaying());
        Audio::Shutdown();
    }
    old ? setenv("SDL_AUDIODRIVER", saved.c_str(), 1) : unsetenv("SDL_AUDIODRIVER");
    EXPECT_EQ(log.Count("[error]", "no sound device"), 1);
}

TEST(Audio, ClipsNeedTheSoundSystem) {
    test::ScratchFolder folder;
    WriteTone(folder / "t.wav", 0.1f);
    test::LogRecord log;
    EXPECT_EQ(AudioClip::LoadFile(folder / "t.wav"), nullptr);
    EXPECT_EQ(log.Count("[error]", "not running"), 1);
}

namespace {

// Plays through SDL's "disk" driver: a real device path (mixer channels, real time) whose
// sound goes to a file.
class DiskDeviceTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", (folder_ / "out.raw").c_str(), 1);
        Audio::Init(false);
        unsetenv("SDL_AUDIODRIVER");
        if (Audio::IsSilent()) GTEST_SKIP() << "SDL has no disk audio driver here";
    }
    void TearDown() override { Audio::Shutdown(); }

    std::shared_ptr<AudioClip> Tone(float seconds) {
        std::string path = folder_ / ("tone" + std::to_string(seconds) + ".wav");
        WriteTone(path, seconds);
        return AudioClip::LoadFile(path);
    }

    // Waits until the source falls quiet; false when it still plays after `limit` seconds.
    static bool FallsQuiet(const AudioSource& source, double limit) {
        auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(limit);
        while (source.IsPlaying() && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return !source.IsPlaying();
    }

    test::ScratchFolder folder_;
};

}  // namespace

TEST_F(DiskDeviceTest, SoundsPlayOnTheDeviceAndEnd) {
    AudioSource source;
    source.SetClip(Tone(0.2f));
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_TRUE(FallsQuiet(source, 3.0));
}

TEST_F(DiskDeviceTest, AOneShotEndsARunningLoop) {
    AudioSource source;
    source.SetClip(Tone(0.2f));
    source.SetLoop(true);
    source.Play();
    EXPECT_FALSE(FallsQuiet(source, 0.6)) << "a loop keeps playing";
    source.PlayOneShot(Tone(0.05f));
    EXPECT_TRUE(FallsQuiet(source, 3.0)) << "the loop ended with its pass";
}

TEST_F(DiskDeviceTest, AChannelGivenToAnotherSourceIsNoLongerTheFirstOnes) {
    AudioSource first, second;
    first.PlayOneShot(Tone(0.05f));
    ASSERT_TRUE(FallsQuiet(first, 3.0));
    for (int i = 0; i < 70; ++i) second.PlayOneShot(Tone(0.5f));  // every channel, and more
    EXPECT_FALSE(first.IsPlaying());
    first.SetVolume(0.5f);
    first.Stop();
    EXPECT_TRUE(second.IsPlaying()) << "the first source stopped only its own sounds";
}
