// Listening by numbers: every numbered sound is heard, never clips, lasts about as long as
// listed, ends cleanly; shots hit at once and differ per class; the menu music loops seamlessly.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "SoundCatalog.h"

namespace vq::synth {
namespace {

// Renders the catalog's sounds and measures the results for level, length, clean endings, loop
// seams and differences between shots. The renderings are made once, on the first call here, and
// shared by the tests that follow, since they are slow to repeat for each check. They are stored
// in catalog order and looked up by sound number, which works because numbers equal positions, a
// rule the first catalog test checks. The helpers below reduce a signal to single figures, and the
// tests compare those with the catalog's limits or with each other.
const std::vector<Signal>& Rendered() {
    static const std::vector<Signal> sounds = [] {
        std::vector<Signal> all;
        for (const SoundEntry& entry : SoundCatalog()) all.push_back(RenderSound(entry));
        return all;
    }();
    return sounds;
}

std::string Describe(const SoundEntry& entry) {
    return "sound " + std::to_string(entry.number) + " (" + std::string(entry.name) + ")";
}

// Seconds until the last sample louder than 1 % of the peak.
double AudibleSeconds(const Signal& sound) {
    // The threshold follows the sound's own peak, so quiet and loud sounds are judged alike: a
    // peak of 0.5 puts it at 0.005.
    const float threshold = 0.01f * Peak(sound);
    // Walks backwards, testing the unsigned index before lowering it, so it stops at 0 without
    // wrapping around. The strict comparison further down lets an all-zero signal fall through to
    // 0 seconds.
    for (std::size_t i = sound.size(); i-- > 0;)
        if (std::fabs(sound[i]) > threshold) return static_cast<double>(i + 1) / kSampleRate;
    return 0.0;
}

double Rms(const Signal& sound) {
    double sum = 0.0;
    for (float sample : sound) sum += static_cast<double>(sample) * sample;
    return sound.empty() ? 0.0 : std::sqrt(sum / static_cast<double>(sound.size()));
}

// Position of the sample with the largest magnitude, whatever its sign. The first of several equal
// peaks wins: {0.2, -0.9, 0.9} gives 1. An empty signal gives 0.
std::size_t PeakIndex(const Signal& sound) {
    return static_cast<std::size_t>(
        std::max_element(sound.begin(), sound.end(), [](float a, float b) { return std::fabs(a) < std::fabs(b); }) -
        sound.begin());
}

// Root mean square of the differences between neighbouring samples, the typical step inside a
// sound. There is one step fewer than there are samples, so signals shorter than two samples
// return 0 before size() - 1 can be used as a divisor.
double RmsStep(const Signal& sound) {
    double sum = 0.0;
    for (std::size_t i = 1; i < sound.size(); ++i) sum += static_cast<double>(sound[i] - sound[i - 1]) * (sound[i] - sound[i - 1]);
    return sound.size() > 1 ? std::sqrt(sum / static_cast<double>(sound.size() - 1)) : 0.0;
}

float LargestStep(const Signal& sound) {
    float largest = 0.0f;
    for (std::size_t i = 1; i < sound.size(); ++i) largest = std::max(largest, std::fabs(sound[i] - sound[i - 1]));
    return largest;
}

// Collects pointers into the catalog rather than copies, so the catalog's storage has to outlive
// the returned list.
std::vector<const SoundEntry*> EntriesOf(SoundKind kind) {
    std::vector<const SoundEntry*> entries;
    for (const SoundEntry& entry : SoundCatalog())
        if (entry.kind == kind) entries.push_back(&entry);
    return entries;
}

TEST(SoundCatalogTest, NumbersRunFromZeroWithSilenceFirstAndMenuMusicAt44) {
    const auto catalog = SoundCatalog();
    // Asserted, not just expected, because entry 44 is read below.
    ASSERT_GT(catalog.size(), 44u);
    // The other tests rely on this: they use entry.number as the index into Rendered().
    for (std::size_t i = 0; i < catalog.size(); ++i) EXPECT_EQ(catalog[i].number, static_cast<int>(i));
    EXPECT_EQ(catalog[0].kind, SoundKind::Silence);
    EXPECT_EQ(catalog[44].kind, SoundKind::Music);
    EXPECT_EQ(EntriesOf(SoundKind::Silence).size(), 1u);
}

TEST(SoundCatalogTest, EveryNumberHasItsOwnSoundAndName) {
    // Compares function addresses, so two numbers sharing one recipe function are caught; insert
    // reports false in its second member when the value is already in the set.
    std::set<Signal (*)()> makers;
    std::set<std::string_view> names;
    for (const SoundEntry& entry : SoundCatalog()) {
        EXPECT_TRUE(makers.insert(entry.make).second) << Describe(entry) << " reuses another number's recipe";
        EXPECT_TRUE(names.insert(entry.name).second) << Describe(entry) << " repeats a name";
    }
}

TEST(SoundSynthTest, EverySoundIsHeardAndNeverClipsExceptSilence) {
    for (const SoundEntry& entry : SoundCatalog()) {
        SCOPED_TRACE(Describe(entry));
        const Signal& sound = Rendered()[static_cast<std::size_t>(entry.number)];
        ASSERT_FALSE(sound.empty());
        // Looked at sample by sample because a NaN compares false with any number, so a search for
        // the peak can step over it.
        for (float sample : sound) ASSERT_TRUE(std::isfinite(sample));
        if (entry.kind == SoundKind::Silence) {
            // Exact zero is demanded here, and the loop moves on because the loudness limits below
            // would reject silence.
            EXPECT_EQ(Peak(sound), 0.0f);
            continue;
        }
        EXPECT_GT(Peak(sound), 0.1f);
        EXPECT_LT(Peak(sound), 0.99f);
        // A lone click could satisfy the peak limit; the RMS floor asks for some energy across the
        // whole length.
        EXPECT_GT(Rms(sound), 0.005);
    }
}

TEST(SoundSynthTest, EverySoundLastsAboutAsLongAsListedWithoutDeadAir) {
    for (const SoundEntry& entry : SoundCatalog()) {
        if (entry.kind == SoundKind::Silence) continue;
        SCOPED_TRACE(Describe(entry));
        const Signal& sound = Rendered()[static_cast<std::size_t>(entry.number)];
        const double audible = AudibleSeconds(sound);
        EXPECT_GE(audible, entry.shortestSeconds);
        EXPECT_LE(audible, entry.longestSeconds);
        // Allows at most a quarter second of near silence after the last audible sample; a sound
        // audible for 1.0 s may be 1.25 s long.
        EXPECT_LE(Seconds(sound), audible + 0.25);
    }
}

TEST(SoundSynthTest, OneShotsEndAtRest) {
    for (const SoundEntry& entry : SoundCatalog()) {
        // Loops are skipped, since they run on into their own start and have no reason to end near
        // zero.
        if (Loops(entry.kind)) continue;
        SCOPED_TRACE(Describe(entry));
        EXPECT_LT(std::fabs(Rendered()[static_cast<std::size_t>(entry.number)].back()), 1e-3f);
    }
}

TEST(SoundSynthTest, ShotsPeakWithinTheFirstTenMilliseconds) {
    const auto shots = EntriesOf(SoundKind::Shot);
    ASSERT_GE(shots.size(), 8u);  // hand gun, SMG, rifle, shotgun, sniper, machine gun, both launchers
    for (const SoundEntry* shot : shots) {
        SCOPED_TRACE(Describe(*shot));
        const double peakSeconds =
            static_cast<double>(PeakIndex(Rendered()[static_cast<std::size_t>(shot->number)])) / kSampleRate;
        EXPECT_LT(peakSeconds, 0.010);
    }
}

// Two shots differ when their lengths, brightness (zero crossings) or weight (share of energy
// in a low-passed copy) are not all within a few percent of each other.
TEST(SoundSynthTest, ShotsSoundDifferentPerWeaponClass) {
    struct Print {
        double seconds, crossings, lowShare;
    };
    auto print = [](const Signal& sound) {
        Print p{AudibleSeconds(sound), 0.0, 0.0};
        double low = 0.0, all = 0.0, smooth = 0.0;
        for (std::size_t i = 0; i < sound.size(); ++i) {
            // Counts sign changes in both directions, so a steady 1 kHz tone would give about 2000
            // per second once divided by the length.
            if (i > 0 && (sound[i] < 0.0f) != (sound[i - 1] < 0.0f)) p.crossings += 1.0;
            // A simple low pass that moves 5 % of the way to each new sample: a step from 0 to 1
            // gives 0.05, then 0.0975. Slow movement gets through and fast movement averages out,
            // so deep shots keep a larger share.
            smooth += 0.05 * (sound[i] - smooth);
            low += smooth * smooth;
            all += static_cast<double>(sound[i]) * sound[i];
        }
        p.crossings /= Seconds(sound);
        p.lowShare = low / all;
        return p;
    };
    // Measures the gap against the larger value, which makes the test independent of the unit.
    // 0.50 and 0.52 are not apart (0.02 against 0.026), while 0.50 and 0.60 are (0.10 against
    // 0.03).
    auto apart = [](double a, double b) { return std::fabs(a - b) > 0.05 * std::max(a, b); };
    const auto shots = EntriesOf(SoundKind::Shot);
    for (std::size_t i = 0; i < shots.size(); ++i)
        for (std::size_t j = i + 1; j < shots.size(); ++j) {
            const Print a = print(Rendered()[static_cast<std::size_t>(shots[i]->number)]);
            const Print b = print(Rendered()[static_cast<std::size_t>(shots[j]->number)]);
            EXPECT_TRUE(apart(a.seconds, b.seconds) || apart(a.crossings, b.crossings) || apart(a.lowShare, b.lowShare))
                << Describe(*shots[i]) << " sounds like " << Describe(*shots[j]);
        }
}

// Gives the highest loudness of a kind when the flag is true and the lowest when it is false. The
// search starts at 0 or 1 accordingly, so a kind with no entries returns that starting value and
// the lowest result cannot exceed 1.
float LoudestOf(SoundKind kind, bool loudest) {
    float level = loudest ? 0.0f : 1.0f;
    for (const SoundEntry* entry : EntriesOf(kind)) {
        const float loudness = Loudness(Rendered()[static_cast<std::size_t>(entry->number)]);
        level = loudest ? std::max(level, loudness) : std::min(level, loudness);
    }
    return level;
}

// Danger is told by voices, but the player's own fire leads the mix; steps and beds lie low.
TEST(SoundSynthTest, ShotsStandAboveTheVoicesAndStepsAndBedsBelowThem) {
    const float quietestShot = LoudestOf(SoundKind::Shot, false);
    const float loudestVoice = LoudestOf(SoundKind::Voice, true);
    // The quietest shot has to beat the loudest voice by more than 6 dB, about twice the level:
    // 0.20 against 0.10 is 6.02 dB and just passes.
    EXPECT_GT(20.0 * std::log10(quietestShot / loudestVoice), 6.0);
    EXPECT_LE(LoudestOf(SoundKind::Footstep, true), loudestVoice * 1.01f);
    EXPECT_LE(LoudestOf(SoundKind::Ambience, true), loudestVoice * 1.01f);
    for (SoundKind kind : {SoundKind::Interface, SoundKind::Music, SoundKind::Ambience, SoundKind::Shot, SoundKind::Voice,
                           SoundKind::Footstep, SoundKind::Effect, SoundKind::Explosion}) {
        SCOPED_TRACE(std::string(KindName(kind)));
        // Without this check a kind with no sounds would pass, because the loop below would have
        // nothing to compare.
        EXPECT_FALSE(EntriesOf(kind).empty());
        for (const SoundEntry* entry : EntriesOf(kind))
            EXPECT_LE(Loudness(Rendered()[static_cast<std::size_t>(entry->number)]), LevelOf(kind).loudness * 1.01f) << Describe(*entry);
    }
}

TEST(SoundSynthTest, LoopsAreLongAndWrapWithoutAClickOrAHole) {
    for (const SoundEntry& entry : SoundCatalog()) {
        if (!Loops(entry.kind)) continue;
        SCOPED_TRACE(Describe(entry));
        const Signal& loop = Rendered()[static_cast<std::size_t>(entry.number)];
        EXPECT_GE(Seconds(loop), 19.0);
        // The wrap from the last sample to the first is a step like those the loop takes inside.
        const float wrap = std::fabs(loop.front() - loop.back());
        EXPECT_LE(wrap, LargestStep(loop));
        // Stricter than the line above, where one large step inside a loop could hide a click at
        // the seam. With an RMS step of 0.01 the wrap may reach 0.0401; the small constant leaves
        // room for loops that barely move.
        EXPECT_LE(wrap, 4.0 * RmsStep(loop) + 1e-4);
        // A loop that merely fades in and out would be seamless but leave a hole at every pass.
        const std::size_t edge = static_cast<std::size_t>(SampleCount(0.25));
        // The first and last quarter seconds are measured separately, and each has to hold more
        // than a fifth of the whole loop's RMS level.
        EXPECT_GT(Rms(Signal(loop.begin(), loop.begin() + static_cast<long>(edge))), 0.2 * Rms(loop));
        EXPECT_GT(Rms(Signal(loop.end() - static_cast<long>(edge), loop.end())), 0.2 * Rms(loop));
    }
    EXPECT_GE(Seconds(Rendered()[44]), 30.0) << "the menu music";
}

TEST(SoundSynthTest, SynthesisIsTheSameEveryRun) {
    for (const SoundEntry& entry : SoundCatalog()) {
        SCOPED_TRACE(Describe(entry));
        // Renders again and compares with the stored signal without tolerance, so any random state
        // carried over from one rendering to the next would show up as a difference.
        EXPECT_EQ(RenderSound(entry), Rendered()[static_cast<std::size_t>(entry.number)]);
    }
}

}  // namespace
}  // namespace vq::synth
