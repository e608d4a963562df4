// Loudness of a minute of autoplay as it leaves the speakers: RMS and peak of the whole mix
// and of each sound class, per channel, and the samples at full scale (the goal is none).
// Each figure is one run of the real program, headless, with the same seed, capturing its mix
// by game time (sound.capture); a class is measured alone with sound.solo.
//   bench_sound_mix [SECONDS]   (60 by default, after the first 15 s of boot and menus)
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "GameProcess.h"
#include "platform/audio/SoundClass.h"
#include "platform/audio/WavReader.h"

namespace {

constexpr double kSkipSeconds = 15.0;

struct Channel {
    double rmsDb = -200, peakDb = -200;
    long clipped = 0;
};

double Db(double value) { return value > 0 ? 20.0 * std::log10(value / 32768.0) : -200.0; }

bool Measure(const std::string& file, Channel (&channels)[2], double& seconds) {
    std::optional<vq::WavFormat> format = vq::ReadWavHeader(file, nullptr);
    if (!format || format->channels != 2) return false;
    std::ifstream in(file, std::ios::binary);
    const auto skip = static_cast<std::uint64_t>(kSkipSeconds * format->rate);
    std::vector<std::int16_t> samples = vq::ReadWavFrames(in, *format, skip, format->frames);
    const std::size_t frames = samples.size() / 2;
    seconds = static_cast<double>(frames) / format->rate;
    for (int c = 0; c < 2; ++c) {
        double sum = 0, peak = 0;
        long clipped = 0;
        for (std::size_t i = 0; i < frames; ++i) {
            const double s = samples[2 * i + static_cast<std::size_t>(c)];
            sum += s * s;
            peak = std::max(peak, std::fabs(s));
            if (s >= 32767 || s <= -32767) ++clipped;
        }
        channels[c] = {Db(frames ? std::sqrt(sum / static_cast<double>(frames)) : 0), Db(peak), clipped};
    }
    return true;
}

void Row(const std::string& what, const std::string& solo, double seconds, const std::string& folder) {
    const std::string file = folder + "/" + what + ".wav";
    std::vector<std::string> args{"--headless", "--autoplay", "--seed", "7", "--seconds", std::to_string(seconds + kSkipSeconds),
                                  "--set", "sound.capture=" + file};
    if (!solo.empty()) args.insert(args.end(), {"--set", "sound.solo=" + solo});
    bench::ProcessRun run = bench::RunGame(args, "", false, 600);
    Channel channels[2];
    double heard = 0;
    if (!run.started || run.exitCode != 0 || !Measure(file, channels, heard)) {
        std::printf("%-10s n/a (the program did not run or left no capture)\n", what.c_str());
        return;
    }
    std::printf("%-10s RMS %6.1f / %6.1f dB  peak %6.1f / %6.1f dB  clipped %ld / %ld  (%.0f s, left / right)\n", what.c_str(),
                channels[0].rmsDb, channels[1].rmsDb, channels[0].peakDb, channels[1].peakDb, channels[0].clipped,
                channels[1].clipped, heard);
    std::filesystem::remove(file);
}

}  // namespace

int main(int argc, char** argv) {
    const double seconds = argc > 1 ? std::atof(argv[1]) : 60.0;
    if (bench::GameProgram().empty()) {
        std::printf("n/a (missing the vantorquill program)\n");
        return 0;
    }
    char pattern[] = "/tmp/vq-bench-sound-XXXXXX";
    const char* folder = mkdtemp(pattern);
    if (!folder) return 1;
    std::printf("a minute of autoplay (seed 7), dB of full scale\n");
    Row("mix", "", seconds, folder);
    for (int c = 0; c < vq::kSoundClassCount; ++c) {
        const std::string name(vq::RuleOf(static_cast<vq::SoundClass>(c)).name);
        Row(name, name, seconds, folder);
    }
    std::filesystem::remove_all(folder);
    return 0;
}
