#include "SoundCatalog.h"

#include <array>

#include "InterfaceSounds.h"
#include "MenuMusic.h"
#include "PlayerSounds.h"
#include "WeaponSounds.h"
#include "ZombieSounds.h"

namespace vq::synth {
namespace {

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
    SoundEntry{23, "reload: magazine out (two clicks)", K::Weapon, 0.12, 0.4, MagazineOut},
    SoundEntry{24, "reload: magazine in (two clicks)", K::Weapon, 0.1, 0.4, MagazineIn},
    SoundEntry{25, "reload: slide or bolt rack (three clicks)", K::Weapon, 0.2, 0.5, SlideRack},
    SoundEntry{26, "reload: shotgun shell in", K::Weapon, 0.1, 0.4, ShellInsert},
    SoundEntry{27, "reload: shotgun pump", K::Weapon, 0.15, 0.5, ShotgunPump},
    SoundEntry{28, "reload: rocket loaded", K::Weapon, 0.25, 0.7, RocketLoad},
    SoundEntry{29, "empty magazine click", K::Weapon, 0.005, 0.1, EmptyClick},
    SoundEntry{30, "weapon drawn", K::Weapon, 0.15, 0.45, WeaponDraw},
    SoundEntry{31, "sniper zoom", K::Weapon, 0.1, 0.4, SniperZoom},
    SoundEntry{32, "knife swing", K::Weapon, 0.15, 0.45, KnifeSwing},
    SoundEntry{33, "knife hit", K::Weapon, 0.08, 0.4, KnifeHit},
    SoundEntry{34, "grenade pin pulled", K::Weapon, 0.1, 0.4, GrenadePin},
    SoundEntry{35, "grenade thrown", K::Weapon, 0.2, 0.5, GrenadeThrow},
    SoundEntry{36, "grenade bounce", K::Weapon, 0.2, 0.6, GrenadeBounce},
    SoundEntry{37, "explosion", K::Weapon, 1.0, 3.0, Explosion},
    SoundEntry{38, "bullet hits a wall", K::Weapon, 0.05, 0.35, BulletImpact},
    SoundEntry{39, "zombie groan: walker", K::Zombie, 1.2, 2.6, WalkerGroan},
    SoundEntry{40, "zombie groan: runner", K::Zombie, 0.7, 1.8, RunnerGroan},
    SoundEntry{41, "zombie groan: crawler (raspy)", K::Zombie, 1.3, 2.9, CrawlerGroan},
    SoundEntry{42, "zombie groan: brute (deep)", K::Zombie, 1.4, 3.2, BruteGroan},
    SoundEntry{43, "zombie groan: spitter (gurgling)", K::Zombie, 1.0, 2.4, SpitterGroan},
    SoundEntry{44, "main-menu music (loop)", K::Music, 30.0, 60.0, MenuMusic},
    SoundEntry{45, "zombie attack roar", K::Zombie, 0.6, 1.5, ZombieRoar},
    SoundEntry{46, "zombie claw swipe", K::Zombie, 0.15, 0.45, ClawSwipe},
    SoundEntry{47, "zombie spit", K::Zombie, 0.2, 0.6, ZombieSpit},
    SoundEntry{48, "spit splashes", K::Zombie, 0.2, 0.7, SpitSplash},
    SoundEntry{49, "zombie hit: body thud", K::Zombie, 0.1, 0.45, BodyHit},
    SoundEntry{50, "zombie hit: heavy thud", K::Zombie, 0.15, 0.7, HeavyBodyHit},
    SoundEntry{51, "zombie hit: head shot", K::Zombie, 0.1, 0.45, HeadShotHit},
    SoundEntry{52, "zombie death", K::Zombie, 1.0, 2.6, ZombieDeath},
    SoundEntry{53, "brute zombie death", K::Zombie, 1.3, 3.2, BruteDeath},
    SoundEntry{54, "zombie body falls", K::Zombie, 0.25, 0.9, BodyFall},
    SoundEntry{55, "zombie footstep", K::Zombie, 0.08, 0.3, ZombieStep},
    SoundEntry{56, "player hurt", K::Player, 0.2, 0.6, PlayerHurt},
    SoundEntry{57, "player death", K::Player, 0.9, 2.4, PlayerDeath},
    SoundEntry{58, "health kit used", K::Player, 0.4, 1.2, HealthKit},
    SoundEntry{59, "player footstep", K::Player, 0.05, 0.25, PlayerStep},
    SoundEntry{60, "player lands from a jump", K::Player, 0.1, 0.45, PlayerLand},
    SoundEntry{61, "low-health heartbeat", K::Player, 0.25, 0.8, Heartbeat},
};

}  // namespace

std::span<const SoundEntry> SoundCatalog() { return kSounds; }

float KindPeak(SoundKind kind) {
    switch (kind) {
        case SoundKind::Silence: return 0.0f;
        case SoundKind::Interface: return 0.5f;
        case SoundKind::Shot: return 0.55f;
        case SoundKind::Weapon: return 0.6f;
        case SoundKind::Zombie: return 0.9f;
        case SoundKind::Player: return 0.8f;
        case SoundKind::Music: return 0.5f;
    }
    return 0.0f;
}

std::string_view KindName(SoundKind kind) {
    switch (kind) {
        case SoundKind::Silence: return "silence";
        case SoundKind::Interface: return "interface";
        case SoundKind::Shot: return "shot";
        case SoundKind::Weapon: return "weapon";
        case SoundKind::Zombie: return "zombie";
        case SoundKind::Player: return "player";
        case SoundKind::Music: return "music";
    }
    return "";
}

Signal RenderSound(const SoundEntry& entry) {
    Signal sound = entry.make();
    ScaleToPeak(sound, KindPeak(entry.kind));
    if (entry.kind != SoundKind::Music) FadeOut(sound, 0.01);
    return sound;
}

std::string IndexMarkdown() {
    std::string text =
        "# Sound numbers\n\n"
        "The sound manager's list (`Audio_Clip` in `90_Common_Prefab/SoundManager`): entry n is the\n"
        "resource `sounds/n`, generated at build time by tools/sound_synth into the generated assets\n"
        "(22050 Hz mono 16-bit WAV). Buttons and animation events name these numbers.\n"
        "Regenerate this page with `sound_synth --index > assets/sounds/INDEX.md`.\n\n"
        "The kind sets the peak level, so that shots sit under the zombie cues:";
    for (SoundKind kind : {SoundKind::Interface, SoundKind::Shot, SoundKind::Weapon, SoundKind::Zombie,
                           SoundKind::Player, SoundKind::Music}) {
        text += std::string(kind == SoundKind::Interface ? " " : ", ") + std::string(KindName(kind)) + " " +
                std::to_string(static_cast<int>(KindPeak(kind) * 100.0f + 0.5f)) + " %";
    }
    text +=
        " of full scale.\n\n"
        "| number | sound | kind |\n"
        "|---|---|---|\n";
    for (const SoundEntry& entry : kSounds) {
        text += "| " + std::to_string(entry.number) + " | " + std::string(entry.name) + " | " +
                std::string(KindName(entry.kind)) + " |\n";
    }
    return text;
}

}  // namespace vq::synth
