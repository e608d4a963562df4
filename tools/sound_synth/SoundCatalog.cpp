/*
 * Holds the table that ties each sound number to its name, kind and recipe, and turns an entry
 * into finished samples. RenderSound calls the recipe, soft-clips shots and explosions, measures
 * the loudness, scales to the level of the kind and fades the end of sounds that do not loop.
 * IndexMarkdown prints the same table and levels as a page, so the listing follows the code. The
 * kind therefore decides the clipping, the level and the fade, and a recipe need not care about
 * its own absolute volume.
 */
#include "SoundCatalog.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "Ambience.h"
#include "InterfaceSounds.h"
#include "MenuMusic.h"
#include "PlayerSounds.h"
#include "WeaponSounds.h"
#include "WorldSounds.h"
#include "ZombieSounds.h"

namespace vq::synth {
namespace {

// A tenth of a second of zeros. Its loudness is 0, so RenderSound skips the scaling and leaves it
// silent.
Signal Silence() { return Signal(static_cast<std::size_t>(SampleCount(0.1)), 0.0f); }

using K = SoundKind;

// Numbers are what buttons and animation events name: never renumber a shipped sound.
constexpr std::array kSounds{
    SoundEntry{0, "silence (never played)", K::Silence, 0.0, 0.1, Silence},
    SoundEntry{1, "button click", K::Interface, 0.02, 0.1, ButtonClick},
    SoundEntry{2, "back / close click", K::Interface, 0.02, 0.12, BackClick},
    SoundEntry{3, "panel opens", K::Interface, 0.1, 0.4, PanelOpen},
    SoundEntry{4, "panel closes", K::Interface, 0.1, 0.4, PanelClose},
    SoundEntry{5, "denied (not enough coins or gold)", K::Interface, 0.2, 0.5, Denied},
    SoundEntry{6, "purchase", K::Interface, 0.3, 1.2, Purchase},
    SoundEntry{7, "coin counting tick", K::Interface, 0.03, 0.15, CoinTick},
    SoundEntry{8, "reward collected (gold, gift)", K::Interface, 0.3, 1.2, RewardCollect},
    SoundEntry{9, "roulette tick", K::Interface, 0.01, 0.08, RouletteTick},
    SoundEntry{10, "roulette prize", K::Interface, 0.6, 2.0, RoulettePrize},
    SoundEntry{11, "stage clear sting", K::Interface, 1.0, 3.5, StageClear},
    SoundEntry{12, "game over sting", K::Interface, 1.5, 4.0, GameOver},
    SoundEntry{13, "stage start horn", K::Interface, 0.5, 1.6, StageStart},
    SoundEntry{14, "weapon upgraded / unlocked", K::Interface, 0.4, 1.5, WeaponUpgrade},
    SoundEntry{15, "hand gun shot", K::Shot, 0.15, 0.6, HandGunShot},
    SoundEntry{16, "sub-machine gun shot", K::Shot, 0.1, 0.45, SubMachineGunShot},
    SoundEntry{17, "rifle shot", K::Shot, 0.25, 0.9, RifleShot},
    SoundEntry{18, "shotgun shot", K::Shot, 0.4, 1.2, ShotgunShot},
    SoundEntry{19, "sniper rifle shot", K::Shot, 0.6, 2.0, SniperShot},
    SoundEntry{20, "machine gun shot", K::Shot, 0.15, 0.55, MachineGunShot},
    SoundEntry{21, "grenade launcher shot", K::Shot, 0.2, 0.8, GrenadeLauncherShot},
    SoundEntry{22, "rocket launcher shot", K::Shot, 0.6, 1.6, RocketLauncherShot},
    SoundEntry{23, "reload: magazine out (two clicks)", K::Effect, 0.12, 0.4, MagazineOut},
    SoundEntry{24, "reload: magazine in (two clicks)", K::Effect, 0.1, 0.4, MagazineIn},
    SoundEntry{25, "reload: slide or bolt rack (three clicks)", K::Effect, 0.2, 0.5, SlideRack},
    SoundEntry{26, "reload: shotgun shell in", K::Effect, 0.1, 0.4, ShellInsert},
    SoundEntry{27, "reload: shotgun pump", K::Effect, 0.15, 0.5, ShotgunPump},
    SoundEntry{28, "reload: rocket loaded", K::Effect, 0.25, 0.7, RocketLoad},
    SoundEntry{29, "empty magazine click", K::Effect, 0.005, 0.1, EmptyClick},
    SoundEntry{30, "weapon drawn", K::Effect, 0.15, 0.45, WeaponDraw},
    SoundEntry{31, "sniper zoom", K::Effect, 0.1, 0.4, SniperZoom},
    SoundEntry{32, "knife swing", K::Effect, 0.15, 0.45, KnifeSwing},
    SoundEntry{33, "knife hit", K::Effect, 0.08, 0.4, KnifeHit},
    SoundEntry{34, "grenade pin pulled", K::Effect, 0.1, 0.4, GrenadePin},
    SoundEntry{35, "grenade thrown", K::Effect, 0.2, 0.5, GrenadeThrow},
    SoundEntry{36, "grenade bounce", K::Effect, 0.2, 0.6, GrenadeBounce},
    SoundEntry{37, "explosion", K::Explosion, 1.0, 3.0, Explosion},
    SoundEntry{38, "bullet hits a wall", K::Effect, 0.05, 0.35, BulletImpact},
    SoundEntry{39, "zombie groan: walker", K::Voice, 1.2, 2.6, WalkerGroan},
    SoundEntry{40, "zombie groan: runner", K::Voice, 0.7, 1.8, RunnerGroan},
    SoundEntry{41, "zombie groan: crawler (raspy)", K::Voice, 1.3, 2.9, CrawlerGroan},
    SoundEntry{42, "zombie groan: brute (deep)", K::Voice, 1.4, 3.2, BruteGroan},
    SoundEntry{43, "zombie groan: spitter (gurgling)", K::Voice, 1.0, 2.4, SpitterGroan},
    SoundEntry{44, "main-menu music (loop)", K::Music, 30.0, 60.0, MenuMusic},
    SoundEntry{45, "zombie attack roar", K::Effect, 0.6, 1.5, ZombieRoar},
    SoundEntry{46, "zombie claw swipe", K::Effect, 0.15, 0.45, ClawSwipe},
    SoundEntry{47, "zombie spit", K::Effect, 0.2, 0.6, ZombieSpit},
    SoundEntry{48, "spit splashes", K::Effect, 0.2, 0.7, SpitSplash},
    SoundEntry{49, "zombie hit: body thud", K::Effect, 0.1, 0.45, BodyHit},
    SoundEntry{50, "zombie hit: heavy thud", K::Effect, 0.15, 0.7, HeavyBodyHit},
    SoundEntry{51, "zombie hit: head shot", K::Effect, 0.1, 0.45, HeadShotHit},
    SoundEntry{52, "zombie death", K::Effect, 1.0, 2.6, ZombieDeath},
    SoundEntry{53, "brute zombie death", K::Effect, 1.3, 3.2, BruteDeath},
    SoundEntry{54, "zombie body falls", K::Effect, 0.25, 0.9, BodyFall},
    SoundEntry{55, "zombie footstep", K::Footstep, 0.08, 0.3, ZombieStep},
    SoundEntry{56, "player hurt", K::Effect, 0.2, 0.6, PlayerHurt},
    SoundEntry{57, "player death", K::Effect, 0.9, 2.4, PlayerDeath},
    SoundEntry{58, "health kit used", K::Effect, 0.4, 1.2, HealthKit},
    SoundEntry{59, "player footstep", K::Footstep, 0.05, 0.25, PlayerStep},
    SoundEntry{60, "player lands from a jump", K::Effect, 0.1, 0.45, PlayerLand},
    SoundEntry{61, "low-health heartbeat", K::Effect, 0.25, 0.8, Heartbeat},
    SoundEntry{62, "step on asphalt", K::Footstep, 0.04, 0.25, StepOnAsphalt},
    SoundEntry{63, "step on concrete", K::Footstep, 0.04, 0.4, StepOnConcrete},
    SoundEntry{64, "step on dirt and grass", K::Footstep, 0.05, 0.3, StepOnDirt},
    SoundEntry{65, "step on tiles", K::Footstep, 0.03, 0.4, StepOnTile},
    SoundEntry{66, "step on metal", K::Footstep, 0.1, 0.4, StepOnMetal},
    SoundEntry{67, "crawler drags itself", K::Footstep, 0.2, 0.6, CrawlerDrag},
    SoundEntry{68, "brute stomps", K::Footstep, 0.15, 0.7, BruteStomp},
    SoundEntry{69, "bullet hits metal", K::Effect, 0.1, 0.45, BulletHitsMetal},
    SoundEntry{70, "bullet hits wood", K::Effect, 0.04, 0.3, BulletHitsWood},
    SoundEntry{71, "bullet hits dirt", K::Effect, 0.08, 0.35, BulletHitsDirt},
    SoundEntry{72, "ambience: night street (wind, far sirens)", K::Ambience, 19.0, 20.0, StreetAmbience},
    SoundEntry{73, "ambience: warehouse (hum, drips)", K::Ambience, 19.0, 20.0, WarehouseAmbience},
    SoundEntry{74, "ambience: graveyard (wind, crows)", K::Ambience, 19.0, 20.0, GraveyardAmbience},
    SoundEntry{75, "ambience: laboratory (electrical buzz)", K::Ambience, 19.0, 20.0, LaboratoryAmbience},
    SoundEntry{76, "ambience: rooftop (city below, wind)", K::Ambience, 19.0, 20.0, RooftopAmbience},
    SoundEntry{77, "music bed in play (loop)", K::Music, 23.0, 24.0, PlayMusicBed},
    SoundEntry{78, "hit marker: a shot lands", K::Interface, 0.01, 0.08, HitMarker},
    SoundEntry{79, "hit marker: head shot", K::Interface, 0.05, 0.25, HeadShotMarker},
    SoundEntry{80, "hit marker: kill", K::Interface, 0.1, 0.35, KillMarker},
};

}  // namespace

// The span views a constant table that lives as long as the program, so callers may keep it, and
// the names in it, without copying.
std::span<const SoundEntry> SoundCatalog() { return kSounds; }

// Gives the target loudness first (RMS of the loudest tenth of a second), then the highest peak
// allowed. RenderSound treats the first as a goal and the second as a limit, so a sound may end up
// below its target but not above its peak. The same numbers are printed by IndexMarkdown, so
// changing one also changes the page.
KindLevel LevelOf(SoundKind kind) {
    switch (kind) {
        case SoundKind::Silence: return {0.0f, 0.0f};
        case SoundKind::Interface: return {0.1f, 0.5f};
        case SoundKind::Music: return {0.12f, 0.5f};
        case SoundKind::Ambience: return {0.05f, 0.3f};
        case SoundKind::Shot: return {0.32f, 0.9f};
        case SoundKind::Voice: return {0.08f, 0.4f};
        case SoundKind::Footstep: return {0.04f, 0.3f};
        case SoundKind::Effect: return {0.1f, 0.6f};
        case SoundKind::Explosion: return {0.35f, 0.95f};
    }
    // Reached only by a value without a case above. A zero level makes the gain in RenderSound 0,
    // so such a sound comes out silent.
    return {0.0f, 0.0f};
}

// These words appear in the generated page, both in the list of levels and in the kind column. The
// views point at string literals, so they stay valid after the call.
std::string_view KindName(SoundKind kind) {
    switch (kind) {
        case SoundKind::Silence: return "silence";
        case SoundKind::Interface: return "interface";
        case SoundKind::Music: return "music";
        case SoundKind::Ambience: return "ambience";
        case SoundKind::Shot: return "shot";
        case SoundKind::Voice: return "voice";
        case SoundKind::Footstep: return "footstep";
        case SoundKind::Effect: return "effect";
        case SoundKind::Explosion: return "explosion";
    }
    return "";
}

// RenderSound leaves these kinds unfaded: a fade at the end would be heard as a dip each time the
// loop wraps.
bool Loops(SoundKind kind) { return kind == SoundKind::Music || kind == SoundKind::Ambience; }

// Slides a window of 2205 samples over the sound and returns the RMS of the loudest position.
// Measuring the loudest stretch, not the whole length, keeps a long quiet tail from making a sharp
// sound count as soft and be turned up too far.
float Loudness(const Signal& sound) {
    const std::size_t window = static_cast<std::size_t>(SampleCount(0.1));
    // A sound no longer than the window is still divided by the full window, as if padded with
    // silence. One that fills a quarter of it at a constant 0.4 gives sqrt(0.16 / 4) = 0.2, so
    // brief clicks count as quieter than their samples suggest.
    if (sound.size() <= window) {
        double sum = 0.0;
        for (float s : sound) sum += static_cast<double>(s) * s;
        return sound.empty() ? 0.0f : static_cast<float>(std::sqrt(sum / static_cast<double>(window)));
    }
    // Doubles matter because the sum is updated by adding and subtracting over the whole sound; a
    // 20 s bed has 441000 samples, over which float rounding errors would build up.
    double sum = 0.0, loudest = 0.0;
    for (std::size_t i = 0; i < sound.size(); ++i) {
        sum += static_cast<double>(sound[i]) * sound[i];
        // Drops the sample that has just left the window, so the sum covers the latest 2205
        // samples and each step costs the same whatever the window length.
        if (i >= window) sum -= static_cast<double>(sound[i - window]) * sound[i - window];
        // Compares only full windows; the first is complete at i = 2204.
        if (i + 1 >= window) loudest = std::max(loudest, sum);
    }
    return static_cast<float>(std::sqrt(std::max(0.0, loudest) / static_cast<double>(window)));
}

// The order of steps matters: clipping changes the loudness, so it comes before measuring, and the
// fade comes last so that the end stays at zero. The recipe runs again on each call, so a caller
// that needs the samples twice should keep them.
Signal RenderSound(const SoundEntry& entry) {
    Signal sound = entry.make();
    // Shots and blasts are driven into a soft clip, as recorded ones are: the crack keeps its
    // edge and the body comes up, so they sound loud without a higher peak.
    if (entry.kind == SoundKind::Shot || entry.kind == SoundKind::Explosion) {
        // Bringing the peak to 1 first gives the clip the same drive whatever level the recipe
        // came out at.
        ScaleToPeak(sound, 1.0f);
        const float drive = std::tanh(2.5f);
        // Dividing by tanh(2.5) maps a full-scale sample back to 1, while quieter ones rise: 0.5
        // becomes about 0.86 and 0.1 about 0.25.
        for (float& sample : sound) sample = std::tanh(2.5f * sample) / drive;
    }
    const KindLevel level = LevelOf(entry.kind);
    const float loudness = Loudness(sound);
    // A silent or empty sound has no loudness to divide by, so it is left as it is.
    if (loudness > 0.0f) {
        // Takes the smaller of the gain that reaches the target loudness and the gain that reaches
        // the peak limit. For an interface sound with loudness 0.05 and peak 0.8 these are 0.1 /
        // 0.05 = 2 and 0.5 / 0.8 = 0.625; the peak wins, and the sound ends at loudness 0.031. The
        // floor of 1e-6 keeps the second division from blowing up on a tiny peak.
        const float gain = std::min(level.loudness / loudness, level.peak / std::max(Peak(sound), 1e-6f));
        for (float& sample : sound) sample *= gain;
    }
    // The fade only lowers samples, so the peak limit set above still holds.
    if (!Loops(entry.kind)) FadeOut(sound, 0.01);
    return sound;
}

// Builds the page from LevelOf, KindName and kSounds. The levels continue the sentence that the
// opening text leaves at a colon, so the pieces must be appended in this order.
std::string IndexMarkdown() {
    std::string text =
        "# Sound numbers\n\n"
        "The sound manager's list (`Audio_Clip` in `90_Common_Prefab/SoundManager`): entry n is the\n"
        "resource `sounds/n`, generated at build time by tools/sound_synth into the generated assets\n"
        "(22050 Hz mono 16-bit WAV). Buttons and animation events name these numbers.\n"
        "Regenerate this page with `sound_synth --index > assets/sounds/INDEX.md`.\n\n"
        "The kind is the class the game mixes a sound in; it sets how loud the sound is made (RMS of\n"
        "its loudest tenth of a second, and the highest peak allowed), so that shots stand above the\n"
        "zombies' voices and steps and beds lie low:";
    bool first = true;
    // Silence is left out because its level of 0 has no finite decibel value to round. The list is
    // written by hand, so a new kind must be added here to have its level shown.
    for (SoundKind kind : {SoundKind::Interface, SoundKind::Music, SoundKind::Ambience, SoundKind::Shot, SoundKind::Voice,
                           SoundKind::Footstep, SoundKind::Effect, SoundKind::Explosion}) {
        const KindLevel level = LevelOf(kind);
        // For a shot, 20 * log10(0.32) is about -9.9 and prints as -10 dB, and the peak 0.9 prints
        // as 90 %. Both are rounded to whole numbers, since a bare cast would cut a value just
        // under a whole number down by one.
        text += std::string(first ? " " : ", ") + std::string(KindName(kind)) + " " +
                std::to_string(static_cast<int>(std::lround(20.0 * std::log10(level.loudness)))) + " dB (peak " +
                std::to_string(static_cast<int>(level.peak * 100.0f + 0.5f)) + " %)";
        first = false;
    }
    // The full stop ends the sentence of levels, and the blank line after it lets Markdown see a
    // table. The rows must follow the separator line directly.
    text +=
        ".\n\n"
        "| number | sound | kind |\n"
        "|---|---|---|\n";
    // Rows come out in table order, number 0 included. Names are inserted as they are, so a
    // vertical bar in one would split its row into extra columns.
    for (const SoundEntry& entry : kSounds) {
        text += "| " + std::to_string(entry.number) + " | " + std::string(entry.name) + " | " +
                std::string(KindName(entry.kind)) + " |\n";
    }
    return text;
}

}  // namespace vq::synth
