/*
 * Checks how clip data is read and sampled, and what happens when it is bad. Good clips are parsed
 * from text and sampled directly; broken ones are written as files and loaded through ClipLibrary,
 * which returns null and logs the reason. The last test puts broken, missing and partly matching
 * content into templates and checks that the objects are still created and the usable clips still
 * play.
 */
#include "AnimationFixture.h"
#include "platform/animation/Animation.h"
#include "platform/animation/Animator.h"

using namespace vq;
using vq::testing::AnimationFixture;

namespace {

class ClipFileTest : public AnimationFixture {};

// Drops the parser's message and returns null for bad JSON and for a rejected clip alike, so it
// suits tests that expect success. No file is involved.
std::shared_ptr<AnimationClip> ParseClip(const std::string& text) {
    std::string error;
    auto json = Json::Parse(text);
    return json ? AnimationClip::Parse(*json, "clip", error) : nullptr;
}

TEST_F(ClipFileTest, SamplesInterpolateBetweenKeysAndHoldOutsideThem) {
    auto clip = ParseClip(R"({"curves": [
        {"path": "A", "position": [[0.2, 0, 0, 0], [0.6, 4, 0, -8]], "scale": [[0, 1, 1, 1], [0.4, 3, 1, 1]]},
        {"path": "B", "rotation": [[0, 0, 0, 0], [1, 0, 90, 0]]},
        {"path": "C", "quaternion": [[0, 0, 0, 0, 1], [1, 0, 0.7071068, 0, 0.7071068]]},
        {"path": "D", "rotation": [[0, 0, 170, 0], [1, 0, -170, 0]]}]})");
    ASSERT_TRUE(clip);
    EXPECT_FLOAT_EQ(clip->length(), 1.0f);  // the last key, when no length is given
    struct Case {
        std::size_t curve;
        float time;
        Vec3 position;
        Vec3 scale;
        Vec3 euler;
    };
    // At 0.4 the position is (0.4 - 0.2) / (0.6 - 0.2) = 0.5 of the way from (0, 0, 0) to (4, 0,
    // -8), while the scale has just reached its last key. Curve 3 goes from 170 to -170 degrees:
    // 20 degrees through 180, where blending the plain numbers would pass through 0.
    const Case cases[] = {
        {0, 0.0f, {0, 0, 0}, {1, 1, 1}, {0, 0, 0}},     // before the first key: held
        {0, 0.4f, {2, 0, -4}, {3, 1, 1}, {0, 0, 0}},    // half way, linearly
        {0, 0.9f, {4, 0, -8}, {3, 1, 1}, {0, 0, 0}},    // after the last key: held
        {1, 0.5f, {0, 0, 0}, {1, 1, 1}, {0, 45, 0}},    // Euler keys, turned at a steady rate
        {2, 0.5f, {0, 0, 0}, {1, 1, 1}, {0, 45, 0}},    // the same as quaternions
        {3, 0.5f, {0, 0, 0}, {1, 1, 1}, {0, 180, 0}},   // the short way round, through 180
    };
    for (const Case& c : cases) {
        // Packs curve and time into one number for the failure message: curve 2 at 0.5 s shows as
        // 205.
        SCOPED_TRACE(c.curve * 100 + c.time * 10);
        // A new pose for each case, so that a channel the curve has no keys for cannot show values
        // left from the case before.
        LocalPose pose;
        clip->Sample(c.curve, c.time, pose);
        EXPECT_NEAR(Distance(pose.position, c.position), 0.0f, 1e-5f);
        EXPECT_NEAR(Distance(pose.scale, c.scale), 0.0f, 1e-5f);
        EXPECT_LT(Quat::AngleBetween(pose.rotation, Quat::Euler(c.euler)), 0.01f);
    }
}

TEST_F(ClipFileTest, BrokenClipFilesAreErrorsInTheLogNotCrashes) {
    struct Case {
        const char* text;
        const char* reason;
    };
    // Key times must not fall, and a first key before 0 is refused with the same message. Reasons
    // are matched as parts of the log line, so rewording a parser message means changing it here
    // too.
    const Case cases[] = {
        {"{ not json", "not valid JSON"},
        {"[1, 2, 3]", "not a JSON object"},
        {R"({"curves": [{"path": "A", "position": [[0, 1, 2]]}]})", "is not [time, 3 numbers]"},
        {R"({"curves": [{"path": "A", "rotation": [[0, 1, "x", 2]]}]})", "not a finite number"},
        {R"({"curves": [{"path": "A", "scale": [[0.5, 1, 1, 1], [0.2, 1, 1, 1]]}]})", "must not go back"},
        {R"({"curves": [{"path": "A", "position": [[-1, 1, 1, 1]]}]})", "must not go back"},
        {R"({"curves": [{"path": "A", "quaternion": [[0, 0, 0, 1]]}]})", "is not [time, 4 numbers]"},
        {R"({"curves": [7]})", "not a JSON object"},
        {R"({"length": -2})", "length"},
        {R"({"length": "long"})", "length"},
        {R"({"events": [{"time": 0.1}]})", "handler"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The library remembers a failed path, as the second Load below shows, so each case needs
        // a name of its own or it would get the earlier case's result.
        const std::string path = "anim/broken" + std::to_string(n++);
        Write(path + ".json", c.text);
        EXPECT_EQ(ClipLibrary::Load(path), nullptr);
        EXPECT_EQ(ErrorsMentioning(path), 1);
        EXPECT_EQ(ErrorsMentioning(c.reason), 1);
        EXPECT_EQ(ClipLibrary::Load(path), nullptr);  // reported once, not at every copy
        EXPECT_EQ(ErrorsMentioning(path), 1);
        // The counts above expect one match, but some reasons occur in two cases, and
        // "anim/broken1" is also part of "anim/broken10".
        logLines.clear();
    }
    EXPECT_EQ(ClipLibrary::Load("anim/missing"), nullptr);
}

TEST_F(ClipFileTest, PlayersWithBrokenOrMissingContentStillRun) {
    Write("anim/broken.json", "{ \"curves\": [");
    // The second curve names an object the template does not have; it must cost a warning without
    // stopping the first curve.
    Write("anim/good.json", R"({"length": 0.5, "curves": [{"path": "Part", "position": [[0, 0, 0, 0], [0.5, 1, 0, 0]]},
        {"path": "Gone/Part", "position": [[0, 0, 0, 0], [0.5, 1, 0, 0]]}]})");
    Write("5_Zombie/7.json", R"({"name": "Zombie",
        "components": [{"type": "Animation", "clips": [{"name": "Fire", "clip": "anim/broken"}, {"name": "Idle", "clip": "anim/good"}]},
          {"type": "Animator", "controller": {"states": [{"name": "idle1", "clip": "anim/broken"}, {"name": "move1", "clip": "anim/good"},
            {"name": "odd1", "clip": "anim/good", "behaviours": [{"type": "NoSuchBehaviour"}]}]}}],
        "children": [{"name": "Part"}]})");
    Write("5_Zombie/8.json", R"({"name": "Zombie", "components": [{"type": "Animator", "controller": "anim/no_controller"}]})");
    GameObject* z = Templates::Instantiate("5_Zombie/7");
    ASSERT_TRUE(z);
    // Both the Animation and the Animator refer to this clip, so at least one error is asked for
    // and not an exact number.
    EXPECT_GE(ErrorsMentioning("anim/broken"), 1);
    EXPECT_EQ(ErrorsMentioning("NoSuchBehaviour"), 1);
    Animation* player = z->GetComponent<Animation>();
    // The entry for a clip that failed to load cannot be played, and Play says so with false.
    EXPECT_FALSE(player->Play("Fire"));
    EXPECT_TRUE(player->Play("Idle"));
    Animator* animator = z->GetComponent<Animator>();
    Frames(5);  // the default state has no clip: it runs without a pose
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo().length, 0.0f);
    animator->Play("move1");
    // Half a second brings move1 to its last key at x 1. The plain player has been running the
    // same clip for longer and holds the same value, so it does not matter which of the two writes
    // Part last.
    Frames(30);
    // The part that exists is animated; the missing one is reported when a player binds the
    // clip (the plain player and the Animator here), not at every frame.
    EXPECT_NEAR(z->transform().Find("Part")->localPosition().x, 1.0f, 1e-5f);
    // Counts the log lines that name the missing path.
    auto warnings = [this] {
        int n = 0;
        for (const auto& line : logLines) n += line.find("Gone/Part") != std::string::npos;
        return n;
    };
    EXPECT_EQ(warnings(), 2);
    Frames(30);
    EXPECT_EQ(warnings(), 2);

    GameObject* y = Templates::Instantiate("5_Zombie/8");
    ASSERT_TRUE(y);
    EXPECT_EQ(ErrorsMentioning("anim/no_controller"), 1);
    // An Animator whose controller could not be loaded has no states, and asking for one must do
    // no harm.
    y->GetComponent<Animator>()->Play("idle1");
    Frames(3);
    EXPECT_TRUE(y->GetComponent<Animator>()->clips().empty());
}

}  // namespace
