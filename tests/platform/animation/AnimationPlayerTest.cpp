/*
 * Tests the Animation component on a small pistol built from JSON files: which clip plays, for how
 * long, and what play, stop and pause do to it. SetUp writes the clips and the template before
 * creating the object, since both are read from the scratch assets folder. Frames then advance
 * time in steps of 1/60 s, and the Slide child's position shows how far a clip has come.
 */
#include "AnimationFixture.h"
#include "platform/animation/Animation.h"

using namespace vq;
using vq::testing::AnimationFixture;

namespace {

class AnimationPlayerTest : public AnimationFixture {
protected:
    void SetUp() override {
        AnimationFixture::SetUp();
        // Slide goes from z 0 to -1 in half a second, so at speed 1 z is -2 times the seconds
        // played. Idle changes only the scale and so can't disturb the position the tests read.
        Write("anim/pistol_fire.json", R"({"length": 0.5, "curves": [{"path": "Slide", "position": [[0, 0, 0, 0], [0.5, 0, 0, -1]]}]})");
        Write("anim/pistol_idle.json", R"({"loop": true, "length": 1, "curves": [{"path": "Slide", "scale": [[0, 1, 1, 1], [1, 2, 2, 2]]}]})");
        Write("3_Player_Prefab/Pistol.json", R"({"name": "Pistol",
            "components": [{"type": "Animation", "playOnStart": true, "defaultClip": "Idle", "clips": [
              {"name": "Fire", "clip": "anim/pistol_fire"},
              {"name": "Idle", "clip": "anim/pistol_idle"},
              {"name": "Reload", "clip": "anim/pistol_fire", "speed": 2, "wrap": "loop"}]}],
            "children": [{"name": "Slide"}]})");
        gun = Templates::Instantiate("3_Player_Prefab/Pistol");
        ASSERT_TRUE(gun);
        player = gun->GetComponent<Animation>();
        ASSERT_TRUE(player);
        slide = gun->transform().Find("Slide");
    }
    GameObject* gun = nullptr;
    Animation* player = nullptr;
    Transform* slide = nullptr;
};

TEST_F(AnimationPlayerTest, AuthoredClipsWithLengthsSpeedsAndPlayOnStart) {
    EXPECT_TRUE(player->IsPlaying("Idle"));  // as soon as it is placed
    player->Play("Fire");
    gun->SetActive(false);
    gun->SetActive(true);  // shown again: what played goes on
    EXPECT_TRUE(player->IsPlaying("Fire"));
    EXPECT_FLOAT_EQ(player->Length("Fire"), 0.5f);
    EXPECT_FLOAT_EQ(player->Length("Missing"), 0.0f);
    EXPECT_FLOAT_EQ(player->GetState("Reload")->speed, 2.0f);
    // Looping can come from either place: Reload gets it from its entry in the template though it
    // shares the fire clip's file, and Idle gets it from the clip itself. Fire has neither.
    EXPECT_TRUE(player->GetState("Reload")->loop);
    EXPECT_FALSE(player->GetState("Fire")->loop);
    EXPECT_TRUE(player->GetState("Idle")->loop);
    EXPECT_FALSE(player->Play("Missing"));
}

TEST_F(AnimationPlayerTest, OnceClipStopsAfterItsLengthOverSpeed) {
    struct Case {
        float speed;
        int framesStillPlaying;  // just short of length / speed
    };
    // Half a second is 30 frames at speed 1, 15 at speed 2 and 60 at speed 0.5. Each count stops
    // one short, and two more frames go safely past the end whatever the rounding.
    for (Case c : {Case{1, 29}, Case{2, 14}, Case{0.5f, 59}}) {
        SCOPED_TRACE(c.speed);
        player->GetState("Fire")->speed = c.speed;
        ASSERT_TRUE(player->Play("Fire"));
        Frames(c.framesStillPlaying);
        EXPECT_TRUE(player->IsPlaying("Fire"));
        EXPECT_TRUE(player->IsPlaying());
        Frames(2);
        EXPECT_FALSE(player->IsPlaying("Fire"));
        EXPECT_FALSE(player->IsPlaying());
        EXPECT_NEAR(slide->localPosition().z, -1.0f, 1e-6f);  // ends on its last pose
    }
}

TEST_F(AnimationPlayerTest, PlayReplacesTheOtherClipAndGoesOnWithTheSameOne) {
    Frame();
    ASSERT_TRUE(player->Play("Fire"));
    EXPECT_FALSE(player->IsPlaying("Idle"));
    Frames(6);
    player->Play("Fire");  // already playing: not from the start
    Frame();
    // Six frames and one more make seven, so z is -7 / 60 * 2, about -0.233. A restart by the
    // second Play would give only -0.033, as the check after Stop expects.
    EXPECT_NEAR(slide->localPosition().z, -7 * kDt * 2, 1e-5f);
    player->Stop("Fire");  // stopping rewinds
    EXPECT_FALSE(player->IsPlaying());
    player->Play("Fire");
    Frame();
    EXPECT_NEAR(slide->localPosition().z, -kDt * 2, 1e-5f);
    // Naming a clip that isn't playing leaves the current one alone; Stop without a name ends
    // whatever plays.
    player->Stop("Idle");  // not the one playing
    EXPECT_TRUE(player->IsPlaying("Fire"));
    player->Stop();
    EXPECT_FALSE(player->IsPlaying());
}

TEST_F(AnimationPlayerTest, PausedClipHoldsItsPoseAndKeepsPlaying) {
    player->Play("Fire");
    Frames(6);
    const float z = slide->localPosition().z;
    // Speed 0 is the pause: time stands still for the clip, so it never reaches its end and still
    // counts as playing.
    player->GetState("Fire")->speed = 0;
    Frames(60);
    EXPECT_TRUE(player->IsPlaying("Fire"));
    EXPECT_FLOAT_EQ(slide->localPosition().z, z);
    player->GetState("Fire")->speed = 1;
    // Six frames were played before the pause, so 30 more make 36, past the clip's 30.
    Frames(30);
    EXPECT_FALSE(player->IsPlaying());
}

TEST_F(AnimationPlayerTest, LoopingClipKeepsPlaying) {
    player->Play("Reload");  // the fire clip looped, twice as fast
    Frames(90);
    EXPECT_TRUE(player->IsPlaying("Reload"));
    // 1.5 s at speed 2 is 3 s: six passes of 0.5 s, back at the start.
    EXPECT_NEAR(slide->localPosition().z, 0.0f, 1e-3f);
}

}  // namespace
