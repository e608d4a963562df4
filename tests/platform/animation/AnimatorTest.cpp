/*
 * Runs an Animator through a small two-clip controller and checks what comes out: the arm's local
 * pose, the reported state info and the calls its state behaviours hear. The fixture writes the
 * clips, controller and template as content before each test, then instantiates the zombie. A test
 * asks for a state or a parameter change, advances frames of kDt (a sixtieth of a second) and
 * compares with values worked out from the clip keys. Requests for a state are carried out by the
 * next frame, so a frame must run between a Play or CrossFade and the checks on its effect.
 */
#include <cmath>

#include "AnimationFixture.h"
#include "platform/animation/Animator.h"

using namespace vq;
using vq::testing::AnimationFixture;

namespace {

// Keeps time in its state the way the game's relay does: reset on entry, frame time added
// every frame after.
class StateClock : public StateBehaviour {
public:
    // Tells the copies in one controller apart. A behaviour with no "tag" in its data stays at -1,
    // which matches neither tag the tests look up.
    int tag = -1;
    int enters = 0;
    int updates = 0;
    float secondsSinceEntry = 0;
    // Copied from the last call, so a test can read the state as the behaviour saw it after the
    // frame is over.
    AnimatorStateInfo last;
    void Load(const Json& fields) override { tag = fields.Get("tag", -1); }
    void OnStateEnter(Animator&, const AnimatorStateInfo& info) override {
        ++enters;
        secondsSinceEntry = 0;
        last = info;
    }
    void OnStateUpdate(Animator&, const AnimatorStateInfo& info) override {
        ++updates;
        // The entry frame counts too: entering sets this to zero and the same frame's update adds
        // its delta, so one frame after a switch it reads kDt, not 0.
        secondsSinceEntry += Time::deltaTime();
        last = info;
    }
};
// Lets controller data create the class through the "type" name used below.
VQ_REGISTER_STATE_BEHAVIOUR(StateClock);

class AnimatorTest : public AnimationFixture {
protected:
    void SetUp() override {
        AnimationFixture::SetUp();
        // Idle swings the arm about z and loops; the attack lifts it and turns it about x, once.
        Write("anim/arm_idle.json", R"({"loop": true, "length": 1,
            "curves": [{"path": "Body/Arm", "rotation": [[0, 0, 0, 0], [0.5, 0, 0, 40], [1, 0, 0, 0]]}]})");
        // The lift is 1 unit in 0.5 s, so y is 1 + 2t until it stops at 2. The turn stays at 90
        // about x throughout, so any change of rotation on the way into this state comes from the
        // fade alone.
        Write("anim/arm_attack.json", R"({"length": 0.5,
            "curves": [{"path": "Body/Arm", "position": [[0, 0, 1, 0], [0.5, 0, 2, 0]], "rotation": [[0, 90, 0, 0], [0.5, 90, 0, 0]]}]})");
        // The tags 0 and 2 are what Clock looks for. idle2 reuses idle1's clip with a fixed speed
        // and neither parameter nor behaviours, which the speed and clip list tests depend on.
        Write("anim/zombie.json", R"({
            "parameters": [{"name": "Ani_Speed", "type": "float", "value": 1}, {"name": "Idle_Index", "type": "int", "value": 1}],
            "defaultState": "idle1",
            "states": [
              {"name": "idle1", "clip": "anim/arm_idle", "speedParameter": "Ani_Speed", "behaviours": [{"type": "StateClock", "tag": 0}]},
              {"name": "attack1", "clip": "anim/arm_attack", "speedParameter": "Ani_Speed", "behaviours": [{"type": "StateClock", "tag": 2}]},
              {"name": "idle2", "clip": "anim/arm_idle", "speed": 2}]})");
        // The arm rests at y 1, the attack's first key, and the idle clip has no position keys;
        // the y checks count on both.
        Write("5_Zombie/9.json", R"({"name": "Zombie",
            "components": [{"type": "Animator", "controller": "anim/zombie"}, {"type": "HandlerLog"}],
            "children": [{"name": "Body", "children": [{"name": "Arm", "position": [0, 1, 0]}]}]})");
        // Must come after the files above are written, since the template names the controller and
        // the controller names the clips. A failed ASSERT in SetUp keeps the test body from
        // running with null pointers.
        zombie = Templates::Instantiate("5_Zombie/9");
        ASSERT_TRUE(zombie);
        animator = zombie->GetComponent<Animator>();
        ASSERT_TRUE(animator);
        arm = zombie->transform().Find("Body/Arm");
        ASSERT_TRUE(arm);
    }
    // Null when no behaviour on this animator carries the tag, so a test that changes the
    // controller should check the result first.
    StateClock* Clock(int tag) const {
        for (StateClock* c : animator->GetBehaviours<StateClock>())
            if (c->tag == tag) return c;
        return nullptr;
    }
    static float AngleTo(Quat a, Vec3 euler) { return Quat::AngleBetween(a, Quat::Euler(euler)); }

    GameObject* zombie = nullptr;
    Animator* animator = nullptr;
    Transform* arm = nullptr;
};

TEST_F(AnimatorTest, StartsInItsDefaultStateAndLoopsItsClip) {
    Frames(30);  // half a second: the swing's peak
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo().nameHash, Animator::StringToHash("idle1"));
    EXPECT_LT(AngleTo(arm->localRotation(), {0, 0, 40}), 0.01f);
    Frames(60);  // one more pass brings it back to the same place
    EXPECT_LT(AngleTo(arm->localRotation(), {0, 0, 40}), 0.01f);
    // Normalized time counts passes and does not wrap: 90 frames are 1.5 s of a 1 s clip, giving
    // 1.5.
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo().normalizedTime, 1.5f, 1e-4f);
}

TEST_F(AnimatorTest, CrossFadeBlendsFromTheCurrentPoseIntoTheTargetState) {
    Frames(30);
    // The fade starts from this pose, so it has to be taken before CrossFade and before another
    // frame moves the arm.
    const Quat swung = arm->localRotation();
    animator->CrossFade(Animator::StringToHash("attack1"), 0.1f);
    Frames(3);  // 0.05 s: half way through the fade
    EXPECT_TRUE(animator->IsInTransition());
    // The target is reported as the current state while the fade is still under way, not once it
    // has finished.
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo().nameHash, Animator::StringToHash("attack1"));
    // Half way between where the arm was (y 1) and the clip at 0.05 s (y 1.1).
    EXPECT_NEAR(arm->localPosition().y, 1.05f, 1e-4f);
    // The attack's rotation is constant, so the whole fade turns from swung to 90 about x, and a
    // weight of 0.05 / 0.1 must have covered half that angle.
    const float total = AngleTo(swung, {90, 0, 0});
    EXPECT_NEAR(Quat::AngleBetween(swung, arm->localRotation()), total * 0.5f, 0.05f);
    Frames(4);  // past 0.1 s: the clip's own pose
    EXPECT_FALSE(animator->IsInTransition());
    // The clip's time runs from the start of the fade, not from its end: 3 + 4 frames give 1 + 2 *
    // 7 / 60, about 1.233.
    EXPECT_NEAR(arm->localPosition().y, 1 + 2 * 7 * kDt, 1e-4f);
    EXPECT_LT(AngleTo(arm->localRotation(), {90, 0, 0}), 0.01f);
}

TEST_F(AnimatorTest, PlaySwitchesAtOnceAndOnlyRestartsWhenAskedTo) {
    Frames(10);
    animator->Play("attack1");
    Frame();
    EXPECT_FALSE(animator->IsInTransition());
    EXPECT_NEAR(arm->localPosition().y, 1 + 2 * kDt, 1e-5f);
    EXPECT_LT(AngleTo(arm->localRotation(), {90, 0, 0}), 0.01f);
    Frames(5);
    animator->Play("attack1");  // already there: goes on
    Frame();
    // One frame, then five, then one more: seven in all, so the second Play did not set the clip
    // back.
    EXPECT_NEAR(arm->localPosition().y, 1 + 2 * 7 * kDt, 1e-5f);
    animator->Play(Animator::StringToHash("attack1"), 0.0f);  // from its start again
    Frame();
    EXPECT_NEAR(arm->localPosition().y, 1 + 2 * kDt, 1e-5f);
    Frames(60);  // a clip that does not loop holds its last pose
    EXPECT_NEAR(arm->localPosition().y, 2.0f, 1e-5f);
}

TEST_F(AnimatorTest, UnseenWithACullingSpherePosesOnlyEveryFourthFrameButKeepsTime) {
    Write("5_Zombie/8.json", R"({"name": "Culled", "position": [0, 0, 10],
        "components": [{"type": "Animator", "controller": "anim/zombie", "cullingSphere": {"center": [0, 1, 0], "radius": 1.5}}],
        "children": [{"name": "Body", "children": [{"name": "Arm", "position": [0, 1, 0]}]}]})");
    GameObject* culled = Templates::Instantiate("5_Zombie/8");
    ASSERT_TRUE(culled);
    Transform* culledArm = culled->transform().Find("Body/Arm");
    bool seen = false;
    Vec3 askedCenter;
    float askedRadius = 0;
    // The test function belongs to the shared AnimationSystem and this one refers to locals of the
    // test. The previous function must therefore be put back at the end, and nothing in between
    // may leave the test early, so only EXPECT checks are used.
    auto before = AnimationSystem::Instance().SetVisibilityTest([&](Vec3 center, float radius, int) {
        askedCenter = center;
        askedRadius = radius;
        return seen;
    });
    int posed = 0;
    for (int i = 0; i < 12; ++i) {
        Quat was = culledArm->localRotation();
        Frame();
        // The idle swing moves the arm by 40 / 30 degrees a frame, well over the threshold, so a
        // changed rotation means the arm was posed. Twelve frames at one in four make 3.
        posed += Quat::AngleBetween(was, culledArm->localRotation()) > 1e-4f;
    }
    EXPECT_EQ(posed, 3) << "unseen: one frame in four";
    // The sphere is asked about in world space: its centre (0, 1, 0) on an object at z 10 gives
    // (0, 1, 10).
    EXPECT_NEAR(askedCenter.z, 10, 1e-4f);
    EXPECT_NEAR(askedCenter.y, 1, 1e-4f);
    EXPECT_NEAR(askedRadius, 1.5f, 1e-4f);
    EXPECT_NEAR(culled->GetComponent<Animator>()->GetCurrentAnimatorStateInfo().normalizedTime,
                animator->GetCurrentAnimatorStateInfo().normalizedTime, 1e-4f) << "its time runs as everyone's";
    seen = true;
    Frame();
    // The uncovered zombie from SetUp serves as the reference: it started with the same clip and
    // has been posed throughout, so equal rotations mean no time was lost.
    EXPECT_LT(Quat::AngleBetween(culledArm->localRotation(), arm->localRotation()), 1e-4f) << "seen again: posed at once";
    AnimationSystem::Instance().SetVisibilityTest(before);
}

TEST_F(AnimatorTest, UnknownStateIsAWarningAndChangesNothing) {
    Frame();
    animator->Play("nowhere");
    animator->CrossFade("nowhere", 0.1f);
    // Gives a wrongly accepted request the frame it would need to show.
    Frame();
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo().nameHash, Animator::StringToHash("idle1"));
    EXPECT_FALSE(animator->IsInTransition());
}

TEST_F(AnimatorTest, BehaviourTimeGrowsWithFrameTimeAndStateSpeedWithAniSpeed) {
    struct Case {
        float aniSpeed;
    };
    for (Case c : {Case{1.0f}, Case{2.0f}, Case{0.5f}}) {
        SCOPED_TRACE(c.aniSpeed);
        animator->SetFloat("Ani_Speed", c.aniSpeed);
        // Going back to idle1 makes the next Play a fresh entry. Without it the later cases would
        // carry on in attack1, and its clock would never be reset.
        animator->Play("idle1");
        Frame();
        animator->Play("attack1");
        StateClock* clock = Clock(2);
        ASSERT_TRUE(clock);
        const int updatesBefore = clock->updates;
        Frames(12);  // 0.2 s
        EXPECT_EQ(clock->updates - updatesBefore, 12);
        // The behaviour adds plain frame time, so this is 0.2 s in all three cases, whatever
        // Ani_Speed is.
        EXPECT_NEAR(clock->secondsSinceEntry, 0.2f, 1e-4f);
        // The state itself runs at Ani_Speed: its pass is shorter and its time further on.
        EXPECT_NEAR(clock->last.length, 0.5f / c.aniSpeed, 1e-5f);
        // At Ani_Speed 2 a pass takes 0.25 s and 0.2 s is 0.8 of it; at 0.5 a pass takes 1 s and
        // the result is 0.2. All cases stay below 1, clear of the clip's end.
        EXPECT_NEAR(clock->last.normalizedTime, 0.2f * c.aniSpeed / 0.5f, 1e-4f);
        EXPECT_FLOAT_EQ(clock->last.speed, c.aniSpeed);
        EXPECT_TRUE(clock->last.IsName("attack1"));
    }
}

TEST_F(AnimatorTest, EnterIsHeardOncePerEntry) {
    StateClock* idle = Clock(0);
    StateClock* attack = Clock(2);
    ASSERT_TRUE(idle && attack);
    Frames(3);
    EXPECT_EQ(idle->enters, 1);
    animator->CrossFade("attack1", 0.1f);
    animator->CrossFade("attack1", 0.1f);  // already on its way there
    Frames(3);
    animator->Play("attack1");  // already there
    Frames(3);
    EXPECT_EQ(attack->enters, 1);
    // Three frames after the cross-fade and three after Play: updates arrive during the fade, and
    // the entry frame has one as well.
    EXPECT_EQ(attack->updates, 6);
    animator->Play("idle1");
    animator->Play("attack1");  // both in one frame: only the last is entered
    Frame();
    // idle1 was asked for and replaced before a frame ran, so it is never entered, yet attack1 is
    // entered anew although it was the state before.
    EXPECT_EQ(idle->enters, 1);
    EXPECT_EQ(attack->enters, 2);
    EXPECT_NEAR(attack->secondsSinceEntry, kDt, 1e-6f);
}

TEST_F(AnimatorTest, DisabledAnimatorIsFrozen) {
    // Ten frames leave the arm part of the way up its swing, where a single further frame is sure
    // to change the pose.
    Frames(10);
    const Quat pose = arm->localRotation();
    const float time = animator->GetCurrentAnimatorStateInfo().normalizedTime;
    const int updates = Clock(0)->updates;
    animator->SetEnabled(false);
    Frames(20);
    EXPECT_EQ(arm->localRotation(), pose);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo().normalizedTime, time);
    EXPECT_EQ(Clock(0)->updates, updates);
    animator->SetEnabled(true);
    Frame();
    // Exactly one more: the 20 frames spent disabled are not made up for.
    EXPECT_EQ(Clock(0)->updates, updates + 1);
    EXPECT_NE(arm->localRotation(), pose);
}

TEST_F(AnimatorTest, StateSpeedMultipliesWithoutAParameter) {
    animator->Play("idle2");  // speed 2, no parameter
    animator->SetFloat("Ani_Speed", 5);  // not this state's factor
    Frames(15);
    // 15 frames are 0.25 s, doubled by the state's speed to half of the 1 s clip, the peak of the
    // swing. Had Ani_Speed applied as well, the result would be 2.5.
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.5f, 1e-4f);
    EXPECT_LT(AngleTo(arm->localRotation(), {0, 0, 40}), 0.01f);
}

TEST_F(AnimatorTest, ParametersByNameOrHash) {
    EXPECT_EQ(animator->GetInteger("Idle_Index"), 1);  // the controller's starting value
    animator->SetInteger("Idle_Index", 3);
    EXPECT_EQ(animator->GetInteger(Animator::StringToHash("Idle_Index")), 3);
    animator->SetFloat(Animator::StringToHash("Ani_Speed"), 1.5f);
    EXPECT_FLOAT_EQ(animator->GetFloat("Ani_Speed"), 1.5f);
    animator->SetBool("Angry", true);  // not declared: added
    EXPECT_TRUE(animator->GetBool("Angry"));
    // Reading a parameter that does not exist gives 0 instead of failing.
    EXPECT_EQ(animator->GetInteger("Missing"), 0);
}

TEST_F(AnimatorTest, NameHashesAreStableAndDistinct) {
    // Fixed values: the hash may be written down in content and compared across runs.
    EXPECT_EQ(Animator::StringToHash(""), static_cast<int>(2166136261u));
    // The constant is too large for a signed int, so the cast turns it into the negative value
    // with the same bits that StringToHash returns.
    EXPECT_EQ(Animator::StringToHash("a"), static_cast<int>(0xe40c292cu));
    std::vector<int> hashes;
    for (const char* word : {"idle", "move", "attack", "damage", "die"})
        for (int i = 1; i <= 6; ++i) hashes.push_back(Animator::StringToHash(word + std::to_string(i)));
    // Sorting puts equal hashes next to each other, so one pass over neighbours finds any clash
    // among the 30 names. Two states with the same hash could not be told apart in calls that take
    // a hash.
    std::sort(hashes.begin(), hashes.end());
    EXPECT_EQ(std::adjacent_find(hashes.begin(), hashes.end()), hashes.end());
}

TEST_F(AnimatorTest, ClipsAreListedOnceInStateOrderAndBehavioursBelongToEachAnimator) {
    ASSERT_EQ(animator->clips().size(), 2u);  // idle2 shares idle1's clip
    EXPECT_EQ(animator->clips()[0]->name(), "arm_idle");
    EXPECT_EQ(animator->clips()[1]->name(), "arm_attack");
    GameObject* other = Templates::Instantiate("5_Zombie/9");
    ASSERT_TRUE(other);
    Animator* second = other->GetComponent<Animator>();
    // Clips are shared between copies of the template, whereas behaviours, compared below, are
    // separate objects, so one zombie's counters do not mix with another's.
    EXPECT_EQ(second->clips()[0], animator->clips()[0]);
    auto mine = animator->GetBehaviours<StateClock>();
    auto theirs = second->GetBehaviours<StateClock>();
    ASSERT_EQ(mine.size(), 2u);
    ASSERT_EQ(theirs.size(), 2u);
    EXPECT_NE(mine[0], theirs[0]);
}

}  // namespace
