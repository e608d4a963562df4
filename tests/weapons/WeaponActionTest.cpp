// The weapon's timed routines: shot interval, reload clip sequences, knife and grenade moments,
// zoom, background clips, and what hiding the weapon does to a routine in progress.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/animation/Animation.h"
#include "player/PlayerFixture.h"

namespace {

// Drives single weapons through firing, reloading, knife, grenade and zoom, and checks their
// states, clips and magazine as frames pass. Catalogue creates a weapon by number and lets its
// start clip run out, so that a test begins with no clip of its own in the way. An action is then
// started by a direct call, and Frames advances the routine that later changes the state.
// Clip_Starts watches a weapon frame by frame for the reload tests. Shot, reload and skill each
// have their own state, and several tests check that one action holds another back.
class WeaponActionTest : public PlayerFixture {
protected:
    WEAPON_Script& Catalogue(int index) {
        vq::GameObject* object = vq::Templates::Instantiate("3_Player_Prefab/Weapon/" + std::to_string(index));
        EXPECT_NE(object, nullptr);
        WEAPON_Script& weapon = *object->GetComponent<WEAPON_Script>();
        Frames(40);  // the clip player's start clip ends
        return weapon;
    }
    /// Each clip start seen over `seconds`: a new name, or the same clip rewound.
    std::vector<std::string> Clip_Starts(WEAPON_Script& weapon, float seconds, float* reload_end = nullptr) {
        std::vector<std::string> starts;
        std::string last;
        double last_time = 0;
        // Looks before advancing, so a clip started just before the call is recorded at t = 0.
        for (float t = 0; t < seconds; t += 1.0f / 60) {
            for (const vq::AnimationState& state : weapon.Weapon_Animation->states()) {
                if (!weapon.Weapon_Animation->IsPlaying(state.name)) continue;
                // A clip played twice in a row keeps its name, and the repeat shows only as time
                // running backwards: Reload_2 at 0.40 s followed by Reload_2 at 0.02 s counts as a
                // second start.
                if (state.name != last || state.time < last_time) starts.push_back(state.name);
                last = state.name;
                last_time = state.time;
            }
            // A negative value means not seen yet, so the caller has to pass one in; the first
            // moment of RELOAD_END is kept and later frames do not overwrite it.
            if (reload_end && *reload_end < 0 && weapon.Weapon_Reload_State == RELOAD_STATE::RELOAD_END) *reload_end = t;
            Frames(1);
        }
        return starts;
    }
};

TEST_F(WeaponActionTest, AShotTakesOneRoundAndHoldsTheWeaponForItsInterval) {
    WEAPON_Script& weapon = Catalogue(10000);
    weapon.Magazine_NOW = 5;
    weapon.Fire_Start(ZOOM_STATE::ZOOM_OUT_IDLE, true);
    weapon.Fire_Start(ZOOM_STATE::ZOOM_OUT_IDLE, true);
    EXPECT_EQ(weapon.Magazine_NOW, 4) << "the second start in the same frame is ignored";
    EXPECT_EQ(weapon.Weapon_Shot_State, SHOT_STATE::SHOTTING);
    EXPECT_TRUE(weapon.Animation_isPlaying("Fire"));
    Frames(17);  // 0.283 s of the 0.3 s interval
    EXPECT_EQ(weapon.Weapon_Shot_State, SHOT_STATE::SHOTTING);
    // 19 frames make 0.317 s, just past the interval, so the weapon has to be free again.
    Frames(2);
    EXPECT_EQ(weapon.Weapon_Shot_State, SHOT_STATE::IDLE);

    // With false as the second argument the shot still holds the weapon but leaves the magazine
    // alone.
    weapon.Fire_Start(ZOOM_STATE::ZOOM_IN_IDLE, false);
    EXPECT_EQ(weapon.Magazine_NOW, 4) << "no round taken";
    EXPECT_EQ(weapon.Weapon_Shot_State, SHOT_STATE::SHOTTING);
}

struct ReloadCase {
    int index;
    float speed;
    std::vector<std::string> clips;
};

TEST_F(WeaponActionTest, ReloadPlaysItsWholeClipSequenceThenFillsTheMagazine) {
    const std::vector<ReloadCase> cases{
        {10000, 1, {"Reload"}},
        {10000, 2, {"Reload"}},
        {10007, 1, {"Reload_1", "Reload_2", "Reload_2", "Reload_2", "Reload_3"}},
        {10010, 1, {"Reload_1", "Reload_2", "Reload_2", "Reload_3"}},
        {10015, 1, {"Reload"}},
    };
    for (const ReloadCase& c : cases) {
        WEAPON_Script& weapon = Catalogue(c.index);
        float expected = 0;
        // The expected time is the sum over all clips, repeats included, at the given speed; at
        // speed 2 a single Reload takes half as long.
        for (const std::string& clip : c.clips) expected += weapon.Animation_Length(clip, c.speed);
        weapon.Magazine_NOW = weapon.Magazine_MAX - 1;  // one shell missing still plays it all
        weapon.Totoal_Bullet = 20;
        // Hidden first, so that the check after the start proves the reload itself shows the
        // rocket. Weapons without one have a null pointer here.
        if (weapon.Rocket_Launcher_Bullet_OJ) weapon.Rocket_Launcher_Bullet_OJ->SetActive(false);
        weapon.Reload_Ani_Play(c.speed);
        EXPECT_EQ(weapon.Weapon_Reload_State, RELOAD_STATE::RELOADING);
        if (weapon.Rocket_Launcher_Bullet_OJ) {
            EXPECT_TRUE(weapon.Rocket_Launcher_Bullet_OJ->activeSelf()) << "the rocket is shown again";
        }
        float ended = -1;
        // Watches 0.2 s longer than expected, so that an end that comes slightly late is still
        // recorded.
        std::vector<std::string> starts = Clip_Starts(weapon, expected + 0.2f, &ended);
        // Drops clips whose names do not begin with Reload, such as a background clip playing
        // afterwards. rfind with position 0 matches at the start of the string only.
        starts.erase(std::remove_if(starts.begin(), starts.end(), [](const std::string& s) { return s.rfind("Reload", 0) != 0; }), starts.end());
        EXPECT_EQ(starts, c.clips) << c.index;
        EXPECT_NEAR(ended, expected, 0.05f) << c.index << " at speed " << c.speed;
        EXPECT_EQ(weapon.Magazine_NOW, weapon.Magazine_MAX) << c.index;
        // One round was short, so one leaves the reserve: 20 becomes 19, however many clips were
        // played.
        EXPECT_EQ(weapon.Totoal_Bullet, 19) << c.index;
    }
}

TEST_F(WeaponActionTest, TheMagazineStaysShortUntilTheLastClipEnds) {
    WEAPON_Script& weapon = Catalogue(10007);
    weapon.Magazine_NOW = 2;
    weapon.Totoal_Bullet = 10;
    weapon.Reload_Ani_Play(1);
    // A second call during the reload must not disturb the one in progress.
    weapon.Reload_Ani_Play(1);
    Frames(100);  // 1.67 s of 2.15 s
    // Rounds arrive in one go at the end; a magazine topped up clip by clip would already show
    // more than 2.
    EXPECT_EQ(weapon.Magazine_NOW, 2);
    EXPECT_EQ(weapon.Weapon_Reload_State, RELOAD_STATE::RELOADING);
}

struct SkillCase {
    const char* name;
    bool grenade;
    float action_seconds;
    float end_seconds;
};

TEST_F(WeaponActionTest, KnifeAndGrenadeReachTheirMomentsOnTime) {
    // The knife acts at 0.2 s and ends 0.4 s later, the same figure as the Knife_Speed set below.
    // The grenade acts at 0.35 s and ends at 0.85 s.
    for (const SkillCase& c : {SkillCase{"knife", false, 0.2f, 0.6f}, SkillCase{"grenade", true, 0.35f, 0.85f}}) {
        WEAPON_Script& weapon = Catalogue(10003);
        weapon.Knife_Speed = 0.4f;
        if (c.grenade) weapon.Grenade_Start();
        else weapon.Knife_Start();
        EXPECT_EQ(weapon.Skill_State, SKILL_STATE::START) << c.name;
        EXPECT_TRUE(weapon.Animation_isPlaying(c.grenade ? "Grenade" : "Knife_Attack")) << c.name;
        // A moment that is not reached within 60 frames stays at -1 and fails the comparison
        // below.
        float action = -1, end = -1;
        for (int frame = 1; frame <= 60 && end < 0; ++frame) {
            Frames(1);
            float t = frame / 60.0f;
            if (action < 0 && weapon.Skill_State == SKILL_STATE::ACTION_START) action = t;
            if (weapon.Skill_State == SKILL_STATE::END) end = t;
        }
        // One and a half frames of slack, 0.025 s, because a state change is noticed only at a
        // frame's end.
        EXPECT_NEAR(action, c.action_seconds, 1.5f / 60) << c.name;
        EXPECT_NEAR(end, c.end_seconds, 1.5f / 60) << c.name;
    }
}

TEST_F(WeaponActionTest, ActionsWaitForTheShotIntervalAndZoomBlocksFiring) {
    WEAPON_Script& weapon = Catalogue(10010);
    weapon.Magazine_NOW = 5;
    weapon.Fire_Start(ZOOM_STATE::ZOOM_OUT_IDLE, true);
    // All three calls come while the shot still holds the weapon and have to be refused: the skill
    // state stays idle and the shot state does not turn to zoom.
    weapon.Knife_Start();
    weapon.Grenade_Start();
    weapon.Zoom_In_Start();
    EXPECT_EQ(weapon.Skill_State, SKILL_STATE::IDLE);
    EXPECT_EQ(weapon.Weapon_Shot_State, SHOT_STATE::SHOTTING);
    Frames(40);

    weapon.Zoom_In_Start();
    EXPECT_EQ(weapon.Weapon_Shot_State, SHOT_STATE::ZOOM_IN_ANI);
    weapon.Fire_Start(ZOOM_STATE::ZOOM_IN_IDLE, true);
    // The magazine went from 5 to 4 with the first shot; a shot let through during the zoom would
    // make it 3.
    EXPECT_EQ(weapon.Magazine_NOW, 4);
    int frames = 0;
    // Counts the frames until the zoom clip releases the weapon, with a limit of 120 so that a
    // stuck state ends in a failed comparison.
    while (weapon.Weapon_Shot_State != SHOT_STATE::IDLE && frames < 120) {
        Frames(1);
        ++frames;
    }
    EXPECT_NEAR(frames / 60.0f, weapon.Animation_Length("Zoom_In", 1), 1.5f / 60);
}

TEST_F(WeaponActionTest, BackgroundClipsNeverCutIntoAnAction) {
    WEAPON_Script& weapon = Catalogue(10000);
    weapon.Magazine_NOW = 5;
    weapon.Fire_Start(ZOOM_STATE::ZOOM_OUT_IDLE, true);
    weapon.Ani_Idle();
    weapon.Ani_Walk();
    EXPECT_TRUE(weapon.Animation_isPlaying("Fire"));
    // Half a second lets the shot finish, after which the same walk call is accepted.
    Frames(30);
    weapon.Ani_Walk();
    EXPECT_TRUE(weapon.Animation_isPlaying("Walk"));
}

TEST_F(WeaponActionTest, PausedClipsResumeAtTheirSpeed) {
    WEAPON_Script& weapon = Catalogue(10000);
    weapon.Animation_Play("Reload", 1.5f);
    weapon.Animation_Pause();
    // Pausing sets the clip's speed to 0, so the 1.5 has to be remembered elsewhere for the resume
    // to restore it.
    EXPECT_FLOAT_EQ(weapon.Weapon_Animation->GetState("Reload")->speed, 0);
    weapon.Animation_Resume();
    EXPECT_FLOAT_EQ(weapon.Weapon_Animation->GetState("Reload")->speed, 1.5f);
    EXPECT_FLOAT_EQ(weapon.Animation_Length("Reload", 2), weapon.Animation_Length("Reload", 1) / 2);
}

TEST_F(WeaponActionTest, HidingTheWeaponMidReloadLeavesItsMagazineAndTakeOutResetsIt) {
    WEAPON_Script& weapon = Catalogue(10003);
    weapon.Magazine_NOW = 3;
    weapon.Totoal_Bullet = 60;
    weapon.Reload_Ani_Play(1);
    Frames(30);
    weapon.Weapon_View(false);
    // Two seconds hidden neither finish the reload nor clear its state: the magazine keeps its 3
    // rounds and the weapon still reads as reloading.
    Frames(120);
    EXPECT_EQ(weapon.Magazine_NOW, 3);
    EXPECT_EQ(weapon.Weapon_Reload_State, RELOAD_STATE::RELOADING);
    weapon.Weapon_View(true);
    // Showing the weapon is followed by Weapon_Init, which returns the shot, reload and skill
    // states to idle. Without that reset a state left over from the interrupted reload could go on
    // blocking actions.
    weapon.Weapon_Init();
    EXPECT_EQ(weapon.Weapon_Reload_State, RELOAD_STATE::IDLE);
    EXPECT_EQ(weapon.Weapon_Shot_State, SHOT_STATE::IDLE);
    EXPECT_EQ(weapon.Skill_State, SKILL_STATE::IDLE);
}

}  // namespace
