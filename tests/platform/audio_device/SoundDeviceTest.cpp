// The sound card's path, through SDL's drivers: none at all, and the "disk" driver that writes
// what a sound card would play into a file in real time. Each case runs in a child process
// with the environment it needs.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <memory>
#include <thread>

#include "platform/audio/Audio.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/prefs/ScratchFolder.h"
#include "support/SoundMeasure.h"

using namespace vq;

namespace {

// Runs `body` in a child process; its exit status (0 when all went well).
int InChild(const std::function<int()>& body) {
    // The fork gives the body its own copy of the process, so the environment it sets and the
    // audio it starts do not reach the other tests. A gtest check that failed in the child would
    // not be seen by the parent either, so bodies report through their return value.
    const pid_t child = fork();
    // _exit leaves without running exit handlers or static destructors and without unwinding the
    // parent's frames, so the child does not remove the parent's scratch folder.
    if (child == 0) _exit(body());
    int status = 0;
    waitpid(child, &status, 0);
    // 100 stands for a child that did not exit by itself, such as one killed by a crash. Bodies
    // use small numbers, one for each step that can fail.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 100;
}

// Waits on the real clock, since the disk driver plays in real time, and keeps calling Update so
// that the source can notice its end. It gives false once the limit is over with the source still
// playing, which the loop check below counts on.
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
        // Set before Init, which is when SDL picks its driver.
        setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
        test::LogRecord log;
        // Two full starts in one process, so that the message count at the end shows whether the
        // second start repeats the complaint.
        for (int run = 0; run < 2; ++run) {
            Audio::Init(false);
            if (!Audio::IsSilent()) return 1;
            test::WriteTone(folder / "t.wav", 0.3f);
            AudioSource source;
            source.SetClip(AudioClip::LoadFile(folder / "t.wav"));
            if (!source.Clip()) return 2;  // clips still load
            source.Play();
            // No real time passes here: the 0.3 s tone still plays at 0.2 s and is over at 0.4 s
            // purely by the time given to Update.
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

TEST(SoundDevice, SoundsPlayOnTheCardEndAndAreHeardUnderFullScale) {
    // Owned by the parent, so the file the child writes is still there to be read after it has
    // exited.
    test::ScratchFolder folder;
    const std::string out = folder / "card.raw";
    const int status = InChild([&folder, &out] {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", out.c_str(), 1);
        Audio::Init(false);
        if (Audio::IsSilent()) return 1;
        test::WriteTone(folder / "t.wav", 0.3f);
        // A square wave at full amplitude, 20 samples long: samples 0 to 9 are 1.0 and 10 to 19
        // are -1.0. Eight of these together would go far past full scale without a limiter.
        test::WriteWav(folder / "loud.wav", 0.2f, [](std::uint32_t i) { return i % 20 < 10 ? 1.0 : -1.0; });
        test::WriteTone(folder / "loop.wav", 0.1f);
        AudioSource source, loop;
        std::vector<std::unique_ptr<AudioSource>> loud;
        source.SetSpatial(false);
        source.SetClip(AudioClip::LoadFile(folder / "t.wav"));
        source.Play();
        for (int i = 0; i < 8; ++i) {
            loud.push_back(std::make_unique<AudioSource>());
            loud.back()->SetSpatial(false);
            loud.back()->SetSoundClass(SoundClass::Explosion);
            loud.back()->PlayOneShot(AudioClip::LoadFile(folder / "loud.wav"));
        }
        if (!source.IsPlaying()) return 2;
        if (!FallsQuiet(source, 3.0)) return 3;
        loop.SetClip(AudioClip::LoadFile(folder / "loop.wav"));
        loop.SetLoop(true);
        loop.Play();
        // Four times the length of the 0.1 s clip, so a loop that stopped after one pass would be
        // found out.
        if (FallsQuiet(loop, 0.4)) return 4;  // a loop keeps playing
        loop.SetLoop(false);
        if (!FallsQuiet(loop, 3.0)) return 5;  // and ends with its pass
        // Closes the device before the child leaves, because _exit flushes nothing and the parent
        // reads the file next.
        Audio::Shutdown();
        return 0;
    });
    ASSERT_EQ(status, 0);
    std::ifstream file(out, std::ios::binary);
    std::vector<std::int16_t> samples;
    // The file is raw samples with no header, read as 16-bit values in the machine's own byte
    // order.
    std::int16_t sample = 0;
    while (file.read(reinterpret_cast<char*>(&sample), sizeof sample)) samples.push_back(sample);
    // 22050 samples are half a second of one channel at 44100 Hz. Stopping here keeps the level
    // checks from judging an almost empty file.
    ASSERT_GT(samples.size(), 44100u / 2);
    EXPECT_GT(test::MixDb(samples), -40.0) << "the sounds reached the card";
    EXPECT_GT(test::PeakOf(samples), 20000) << "the loud ones loudly";
    EXPECT_EQ(test::FullScaleSamples(samples), 0u) << "and never at full scale";
}
