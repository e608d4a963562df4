// The real device path, in a test program of its own: OpenAL reads its configuration once a
// process, so each case runs in a child process (with nothing of OpenAL started before it).
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <thread>

#include "platform/audio/Audio.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/WavReader.h"
#include "platform/prefs/ScratchFolder.h"
#include "support/SoundMeasure.h"

using namespace vq;

namespace {

// Runs `body` in a child process; its exit status (0 when all went well).
int InChild(const std::function<int()>& body) {
    const pid_t child = fork();
    if (child == 0) _exit(body());
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 100;
}

bool FallsQuiet(const AudioSource& source, double limit) {
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(limit);
    while (source.IsPlaying() && std::chrono::steady_clock::now() < end) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        Audio::Update(0.01f);
    }
    return !source.IsPlaying();
}

}  // namespace

TEST(SoundDevice, WithoutADeviceTheGameStaysSilentTimedAndSaysSoOnce) {
    test::ScratchFolder folder;
    const int status = InChild([&folder] {
        setenv("ALSOFT_DRIVERS", "no-such-driver", 1);
        test::LogRecord log;
        for (int run = 0; run < 2; ++run) {
            Audio::Init(false);
            if (!Audio::IsSilent()) return 1;
            test::WriteTone(folder / "t.wav", 0.3f);
            AudioSource source;
            source.SetClip(AudioClip::LoadFile(folder / "t.wav"));
            if (!source.Clip()) return 2;  // clips still load
            source.Play();
            Audio::Update(0.2f);
            if (!source.IsPlaying()) return 3;
            Audio::Update(0.2f);
            if (source.IsPlaying()) return 4;
            Audio::Shutdown();
        }
        return log.Count("[error]", "no sound device") == 1 ? 0 : 5;
    });
    EXPECT_EQ(status, 0);
}

// OpenAL Soft's wave writer stands for a sound card: the sounds go out in real time.
TEST(SoundDevice, SoundsPlayOnTheDeviceEndAndAreHeard) {
    test::ScratchFolder folder;
    const std::string out = folder / "device.wav";
    {
        std::ofstream conf(folder / "alsoft.conf");
        conf << "[general]\ndrivers = wave\nchannels = stereo\nsample-type = int16\n[wave]\nfile = " << out << "\n";
    }
    const int status = InChild([&folder] {
        setenv("ALSOFT_CONF", (folder / "alsoft.conf").c_str(), 1);
        Audio::Init(false);
        if (Audio::IsSilent()) return 1;
        test::WriteTone(folder / "t.wav", 0.3f);
        test::WriteTone(folder / "loop.wav", 0.1f);
        AudioSource source, loop;
        source.SetClip(AudioClip::LoadFile(folder / "t.wav"));
        source.Play();
        if (!source.IsPlaying()) return 2;
        if (!FallsQuiet(source, 3.0)) return 3;
        loop.SetClip(AudioClip::LoadFile(folder / "loop.wav"));
        loop.SetLoop(true);
        loop.Play();
        if (FallsQuiet(loop, 0.4)) return 4;  // a loop keeps playing
        loop.SetLoop(false);
        if (!FallsQuiet(loop, 3.0)) return 5;  // and ends with its pass
        Audio::Shutdown();
        return 0;
    });
    ASSERT_EQ(status, 0);
    std::string why;
    std::optional<WavFormat> format = ReadWavHeader(out, &why);
    ASSERT_TRUE(format.has_value()) << why;
    std::ifstream file(out, std::ios::binary);
    std::vector<std::int16_t> samples = ReadWavFrames(file, *format, 0, format->frames);
    ASSERT_EQ(format->channels, 2);
    EXPECT_GT(test::MixDb(samples), -40.0) << "the tone reached the device";
}
