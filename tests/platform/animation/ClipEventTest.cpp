/*
 * Checks that events stored in animation clips reach the handlers of the object playing them, the
 * right number of times and in the right order. Most tests build a bare object with a plain
 * Animation player and a HandlerLog, play a clip and count the recorded calls. The rest go through
 * templates and the Animator, where copies share clip objects and an event added through one copy
 * is therefore sent by the others too.
 */
#include "AnimationFixture.h"
#include "platform/animation/Animation.h"
#include "platform/animation/Animator.h"

using namespace vq;
using vq::testing::AnimationFixture;
using vq::testing::HandlerLog;

namespace {

class ClipEventTest : public AnimationFixture {
protected:
    // An object with a plain player holding one clip of `length` seconds and a handler log.
    GameObject* Player(std::shared_ptr<AnimationClip> clip, bool loop) {
        GameObject* o = World::Main().CreateObject("player");
        handlers = o->AddComponent<HandlerLog>();
        player = o->AddComponent<Animation>();
        player->AddClip(std::move(clip), "Clip", loop);
        return o;
    }
    // The events are JSON array text spliced into a clip without curves. If the text or the clip
    // is rejected, the test is marked failed and null comes back, so a caller going on to use the
    // clip should assert on it.
    static std::shared_ptr<AnimationClip> ClipWithEvents(float length, const std::string& events) {
        std::string error;
        auto json = Json::Parse(R"({"length": )" + std::to_string(length) + R"(, "events": )" + events + "}");
        auto clip = json ? AnimationClip::Parse(*json, "clip", error) : nullptr;
        EXPECT_TRUE(clip) << error;
        return clip;
    }
    // Both are set by Player and refer to the object it made last; they must not be used after
    // that object is destroyed.
    HandlerLog* handlers = nullptr;
    Animation* player = nullptr;
};

TEST_F(ClipEventTest, EachEventFiresOncePerCrossing) {
    struct Case {
        const char* what;
        bool loop;
        float eventTime;
        float frameSeconds;
        int frames;
        int expected;
    };
    // 78 frames of kDt are 1.3 s, or 2.6 passes of the 0.5 s clip. An event at 0.25 is crossed at
    // 0.25, 0.75 and 1.25; one at 0 is met at 0, 0.5 and 1.0. A single 1.3 s frame must find the
    // same three crossings, so it is not enough to compare the time within the pass before and
    // after.
    const Case cases[] = {
        {"inside a looping clip, three passes", true, 0.25f, kDt, 78, 3},
        {"at the start of a looping clip, again at each wrap", true, 0.0f, kDt, 78, 3},
        {"several passes within one long frame", true, 0.25f, 1.3f, 1, 3},
        {"inside a clip played once", false, 0.25f, kDt, 78, 1},
        {"at the very end of a clip played once", false, 0.5f, kDt, 78, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto clip = ClipWithEvents(0.5f, R"([{"time": )" + std::to_string(c.eventTime) + R"(, "handler": "Hit", "argument": 7}])");
        ASSERT_TRUE(clip);
        GameObject* o = Player(clip, c.loop);
        ASSERT_TRUE(player->Play("Clip"));
        Frames(c.frames, c.frameSeconds);
        EXPECT_EQ(handlers->Count("Hit"), c.expected);
        for (const auto& call : handlers->calls) EXPECT_EQ(call.argument.AsInt(), 7);
        // Ends this case's player before the next one runs. The next object brings its own
        // HandlerLog, so its count starts from zero.
        World::Main().DestroyImmediate(o);
    }
}

TEST_F(ClipEventTest, PausedOrDisabledPlayersSendNothing) {
    Player(ClipWithEvents(0.5f, R"([{"time": 0.25, "handler": "Hit"}])"), true);
    player->Play("Clip");
    // Stops short of the event at 0.25, so that any call in the stretches below would come from a
    // player that should be silent.
    Frames(12);  // 0.2 s
    player->GetState("Clip")->speed = 0;
    Frames(60);
    EXPECT_EQ(handlers->Count("Hit"), 0);
    // One cause at a time: speed goes back to normal before the component is disabled, and below
    // the object is made inactive before the component is enabled again.
    player->GetState("Clip")->speed = 1;
    player->SetEnabled(false);
    Frames(60);
    EXPECT_EQ(handlers->Count("Hit"), 0);
    player->gameObject().SetActive(false);
    player->SetEnabled(true);
    Frames(60);
    EXPECT_EQ(handlers->Count("Hit"), 0);
    player->gameObject().SetActive(true);
    // 0.2 s and four frames make about 0.267 s, which also shows that no time passed during the
    // 180 silent frames.
    Frames(4);  // on from 0.2 s: crosses 0.25 s once
    EXPECT_EQ(handlers->Count("Hit"), 1);
    // Paused exactly on the event's moment: sent once, not again at every paused frame.
    player->Stop();
    player->Play("Clip");
    // 0.25 is exact in binary floating point, so the player lands on the event's time itself and
    // not just beside it.
    Frame(0.25f);
    EXPECT_EQ(handlers->Count("Hit"), 2);
    player->GetState("Clip")->speed = 0;
    // With speed 0 these frames advance the clip by nothing, and a step of no length must not
    // count as reaching the event again.
    Frames(10, 0.25f);
    EXPECT_EQ(handlers->Count("Hit"), 2);
}

TEST_F(ClipEventTest, ArgumentsArriveInTimeOrderAndUnheardHandlersAreIgnored) {
    Player(ClipWithEvents(0.5f, R"([{"time": 0.3, "handler": "Hit", "argument": "boom"},
        {"time": 0.1, "handler": "Hit", "argument": 3}, {"time": 0.2, "handler": "Nobody", "argument": 1},
        {"time": 0.2, "handler": "Hit", "argument": 0.5}])"),
           false);
    // Taken after the player is set up, so what is compared is the logging done while playing: an
    // event nobody handles must not add a line.
    const std::size_t linesBefore = logLines.size();
    player->Play("Clip");
    Frames(40);
    ASSERT_EQ(handlers->calls.size(), 3u);
    // Order follows the event times 0.1, 0.2 and 0.3, not the order in the file, and number and
    // string arguments arrive with their types kept.
    EXPECT_EQ(handlers->calls[0].argument, Json(3));
    EXPECT_EQ(handlers->calls[1].argument, Json(0.5));
    EXPECT_EQ(handlers->calls[2].argument, Json("boom"));
    EXPECT_EQ(logLines.size(), linesBefore);
}

TEST_F(ClipEventTest, HandlerThatSwitchesClipsEndsThatFramesEvents) {
    Player(ClipWithEvents(0.5f, R"([{"time": 0.1, "handler": "Hit"}, {"time": 0.1, "handler": "Step"}])"), false);
    player->AddClip(ClipWithEvents(0.5f, "[]"), "Other", false);
    // Runs while the player is in the middle of sending events. Step has the same time as Hit but
    // follows it in the list, so it must be dropped once the clip it belongs to has been left.
    player->gameObject().GetComponent<HandlerLog>()->OnMessage("Hit", [this](const Json&) { player->Play("Other"); });
    player->Play("Clip");
    Frames(10);
    EXPECT_EQ(handlers->Count("Step"), 0);
    EXPECT_TRUE(player->IsPlaying("Other"));
}

// The game's event bridge: on every copy, clear each clip's events and add its own table.
void Bridge(const std::vector<std::shared_ptr<AnimationClip>>& clips, const std::string& handler) {
    // Clearing comes first because the clip objects are shared: a second copy would otherwise add
    // its event beside the first copy's, and both zombies would hear it twice a pass.
    for (const auto& clip : clips) clip->RemoveAllEvents();
    for (std::size_t i = 0; i < clips.size(); ++i) clips[i]->AddEvent({0.1f, handler, Json(static_cast<int>(i))});
}

TEST_F(ClipEventTest, CopiesOfATemplateShareClipsWithoutDoublingEvents) {
    Write("anim/walk.json", R"({"loop": true, "length": 0.5, "curves": [{"path": "Leg", "rotation": [[0, 0, 0, 0], [0.5, 30, 0, 0]]}]})");
    // With no "defaultState" the first state, move1, is the one that plays, so the counts below
    // come from the walk and not from attack1, whose clip gets an event as well.
    Write("5_Zombie/1.json", R"({"name": "Zombie",
        "components": [{"type": "HandlerLog"},
          {"type": "Animator", "controller": {"states": [{"name": "move1", "clip": "anim/walk"},
            {"name": "attack1", "clip": {"length": 0.5, "curves": [{"path": "Leg", "position": [[0, 0, 0, 0], [0.5, 0, 1, 0]]}]}}]}},
          {"type": "Animation", "clips": [{"name": "Idle", "clip": {"loop": true, "length": 0.5}}]}],
        "children": [{"name": "Leg"}]})");
    GameObject* a = Templates::Instantiate("5_Zombie/1");
    GameObject* b = Templates::Instantiate("5_Zombie/1");
    ASSERT_TRUE(a && b);
    Animator* animatorA = a->GetComponent<Animator>();
    Animator* animatorB = b->GetComponent<Animator>();
    ASSERT_EQ(animatorA->clips().size(), 2u);
    // One clip object per authored clip, from a file or inline in the template.
    EXPECT_EQ(animatorA->clips()[0], animatorB->clips()[0]);
    EXPECT_EQ(animatorA->clips()[1], animatorB->clips()[1]);
    EXPECT_EQ(a->GetComponent<Animation>()->GetState("Idle")->clip(), b->GetComponent<Animation>()->GetState("Idle")->clip());

    Bridge(animatorA->clips(), "Step");
    Bridge(animatorB->clips(), "Step");
    for (const auto& clip : animatorA->clips()) EXPECT_EQ(clip->events().size(), 1u);
    // The event sits at 0.1 s, so the 0.5 s pass crosses it once.
    Frames(30);  // one pass of the walk on each copy
    EXPECT_EQ(a->GetComponent<HandlerLog>()->Count("Step"), 1);
    EXPECT_EQ(b->GetComponent<HandlerLog>()->Count("Step"), 1);

    // A change made through one copy holds for every player of the clip.
    Bridge(animatorA->clips(), "Hit");
    // The second pass crosses 0.1 s again and finds the new event there: the playing Animators use
    // the clip's present list, not one taken when they started.
    Frames(30);
    for (GameObject* o : {a, b}) {
        EXPECT_EQ(o->GetComponent<HandlerLog>()->Count("Step"), 1);
        EXPECT_EQ(o->GetComponent<HandlerLog>()->Count("Hit"), 1);
    }
}

TEST_F(ClipEventTest, AnimatorEventsFireOnItsObjectAndNotWhileDisabled) {
    Write("anim/swing.json", R"({"loop": true, "length": 0.5, "events": [{"time": 0.25, "handler": "Hit", "argument": 2}]})");
    Write("5_Zombie/2.json", R"({"name": "Zombie", "components": [{"type": "HandlerLog"},
        {"type": "Animator", "controller": {"states": [{"name": "idle1", "clip": "anim/swing"}]}}]})");
    GameObject* z = Templates::Instantiate("5_Zombie/2");
    ASSERT_TRUE(z);
    Frames(60);
    // One second is two passes, crossing 0.25 s and 0.75 s.
    EXPECT_EQ(z->GetComponent<HandlerLog>()->Count("Hit"), 2);
    z->GetComponent<Animator>()->SetEnabled(false);
    Frames(60);
    EXPECT_EQ(z->GetComponent<HandlerLog>()->Count("Hit"), 2);
}

}  // namespace
