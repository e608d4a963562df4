// The animation event bridge: authored rows become clip events once per clip, fire in time
// order on whichever object plays the clip, and bad rows are logged and skipped.
#include "platform/animation/Animation.h"
#include "platform/animation/AnimationSystem.h"
#include "platform/animation/Animator.h"
#include "platform/components/ParticleEmitter.h"
#include "platform/scene/Templates.h"
#include "platform/scene/World.h"
#include "zombies/ANIMATOR_EVENT_Script.h"
#include "zombies/Auto_Destroy_Script.h"
#include "zombies/Particle_Event.h"
#include "zombies/ZombieYard.h"

namespace {

/// Hears every event the bridge registered, in the order the clips send them.
class Event_Probe : public vq::Component {
public:
    // Listens under the same message name the clip events send, so it hears them without the
    // bridge's help. An argument that is not a number is recorded as -1 and can't pass for row 0.
    void Awake() override {
        OnMessage("Event_Function", [this](const vq::Json& index) { Heard.push_back(static_cast<int>(index.AsInt(-1))); });
    }
    // Row numbers in the bridge's Ani_Play_Event table, oldest first.
    std::vector<int> Heard;
};

// Fixture that builds objects from JSON text and records the events their clips send. The bridge
// registers its events while the object is being built, so tests can inspect clips and logs
// straight away, then run frames to see what fires.
class AnimatorEvent : public AppFixture {
protected:
    // Runs once for the suite. The base set-up comes first, and the zombie systems are added to
    // what it prepared.
    static void SetUpTestSuite() {
        AppFixture::SetUpTestSuite();
        Add_Zombie_Systems();
    }

    /// An object built from authored text, with a probe beside its bridge.
    vq::GameObject* Build(const std::string& text) {
        // The text must be valid JSON with an array at its root, because the parse result is
        // dereferenced unchecked. The parsed document is shared and handed over together with its
        // own array.
        auto document = std::make_shared<const vq::Json>(*vq::Json::Parse(text));
        vq::World& world = vq::World::Main();
        auto built = vq::Templates::Build(world, document, document->AsArray(), nullptr);
        EXPECT_EQ(built.size(), 1u);
        // The probe joins after the build but before any frame has run, so it misses no event.
        probe = built.front()->AddComponent<Event_Probe>();
        return built.front();
    }

    // Set by Build and pointing at the probe of the latest object built. The object owns it.
    Event_Probe* probe = nullptr;
};

// Inline clips in one document are shared by every object built from it.
const char* Clip_Player = R"([{"name": "Spitter", "components": [
  {"type": "Animator", "enabled": false, "controller": {"states": [{"name": "idle1", "clip": {"name": "unused", "length": 1}}]}},
  {"type": "Animation", "playOnStart": false,
   "clips": [{"name": "Spit", "clip": {"name": "Spit", "length": 1, "curves": []}, "wrap": "once"}]},
  {"type": "AudioSource"},
  {"type": "ANIMATOR_EVENT_Script", "Ani_Play_Event": [
    {"Event_Eff_Kind": 1, "Animation_Name": "Spit", "Event_Time": 0.5, "Sound_Index": 47},
    {"Event_Eff_Kind": 1, "Animation_Name": "No_Such_Clip", "Event_Time": 0.1, "Sound_Index": 45},
    {"Event_Eff_Kind": 1, "Animation_Name": "Spit", "Event_Time": 0.2, "Sound_Index": 46}]}]}])";

// Although an Animator with a controller is present, it is disabled, so the bridge must choose the
// Animation component.
TEST_F(AnimatorEvent, DisabledControllerLeavesTheClipPlayerToCarryTheEventsInTimeOrder) {
    vq::GameObject* object = Build(Clip_Player);
    auto* bridge = object->GetComponent<ANIMATOR_EVENT_Script>();
    EXPECT_EQ(bridge->Event_Ani_Kind, EVENT_ANI_KIND::ANIMATION);
    EXPECT_EQ(Log_Count("[Spitter] no clip \"No_Such_Clip\""), 1);
    vq::Animation* player = object->GetComponent<vq::Animation>();
    // Three rows were authored and one names an unknown clip, which leaves two events on the clip.
    ASSERT_EQ(player->GetState("Spit")->clip()->events().size(), 2u);
    player->Play("Spit");
    // Slightly more than the clip's one second, so both events have passed; the clip plays once
    // and can't send them again.
    Frames(70);
    // Events carry the row's place in the authored table, counting the skipped row: the 0.2 s
    // event is row 2, not 1. Firing follows time, not table order.
    EXPECT_EQ(probe->Heard, (std::vector<int>{2, 0})) << "0.2 s before 0.5 s, each with its own row";
}

TEST_F(AnimatorEvent, SecondCopyDoesNotDoubleTheSharedClipsEvents) {
    vq::GameObject* first = Build(Clip_Player);
    vq::GameObject* second = vq::Templates::Instantiate(*first);
    ASSERT_NE(second, nullptr);
    vq::Animation* player = second->GetComponent<vq::Animation>();
    // Both objects must hold the very same clip, or the count below would prove nothing about
    // sharing.
    EXPECT_EQ(player->GetState("Spit")->clip(), first->GetComponent<vq::Animation>()->GetState("Spit")->clip());
    // The copy brings its own bridge with the same rows. Registering them again would leave four
    // events, and each sound would then play twice.
    EXPECT_EQ(player->GetState("Spit")->clip()->events().size(), 2u);
}

TEST_F(AnimatorEvent, ControllerClipsByNameAndBadRowsLoggedWithTheObjectsName) {
    vq::GameObject* object = Build(R"([{"name": "Walker", "components": [
      {"type": "Animator", "controller": {"states": [
        {"name": "move1", "clip": {"name": "zombie_move1", "length": 1, "loop": true}},
        {"name": "attack1", "clip": {"name": "zombie_attack1", "length": 1}}]}},
      {"type": "ANIMATOR_EVENT_Script", "Ani_Play_Event": [
        {"Event_Eff_Kind": 0, "Animation_Name": "zombie_attack1", "Event_Time": 0.3},
        {"Event_Eff_Kind": 1, "Animation_Name": "zombie_move1", "Event_Time": 0.1, "Sound_Index": 39}]}]}])");
    auto* bridge = object->GetComponent<ANIMATOR_EVENT_Script>();
    EXPECT_EQ(bridge->Event_Ani_Kind, EVENT_ANI_KIND::ANIMATOR);
    // The lookup goes by the clip's name, not the state's name "attack1", and returns the state's
    // place in the controller: attack1 comes second, hence 1.
    EXPECT_EQ(bridge->Animator_Clip_Index_Return("zombie_attack1"), 1);
    EXPECT_EQ(bridge->Animator_Clip_Index_Return("zombie_attack"), -1) << "names match exactly";
    Frames(10);
    // Ten frames are about 0.17 s, enough for the walk's event at 0.1 s. The attack clip is not
    // playing, so its row 0 stays silent.
    EXPECT_EQ(probe->Heard, (std::vector<int>{1}));
    // The probe and the bridge both receive the event. With no audio source to play through, the
    // bridge logs the row number.
    EXPECT_EQ(Log_Count("[Walker] sound event 1 on an object without an audio source"), 1);
    // Called directly, since the attack never plays here. Row 0 is of kind 0, a particle event,
    // and the object has no system to run it.
    bridge->Event_Function(0);
    EXPECT_EQ(Log_Count("[Walker] particle event 0 has no particle system"), 1);
    // The table has two rows, so 7 is out of range and must be logged without reading past the
    // end.
    bridge->Event_Function(7);
    EXPECT_EQ(Log_Count("[Walker] event index 7 is missing"), 1);
}

TEST_F(AnimatorEvent, NothingAnimatedLogsEveryRowAndRegistersNothing) {
    vq::GameObject* object = Build(R"([{"name": "Statue", "components": [
      {"type": "ANIMATOR_EVENT_Script", "Ani_Play_Event": [
        {"Event_Eff_Kind": 1, "Animation_Name": "a", "Event_Time": 0.1},
        {"Event_Eff_Kind": 1, "Animation_Name": "b", "Event_Time": 0.2}]}]}])");
    // With neither an Animator nor an Animation there is nothing to carry events, so each of the
    // two rows is logged as having no clip.
    EXPECT_EQ(object->GetComponent<ANIMATOR_EVENT_Script>()->Event_Ani_Kind, EVENT_ANI_KIND::NONE);
    EXPECT_EQ(Log_Count("[Statue] no clip"), 2);
}

TEST_F(AnimatorEvent, EffectLeavesFiveSecondsAfterItsFirstFrameByDefault) {
    vq::GameObject* effect = vq::World::Main().CreateObject("Splash");
    EXPECT_FLOAT_EQ(effect->AddComponent<Auto_Destroy_Script>()->Auto_Destroy_Time, 5);
    // A reference that turns false once its object is destroyed, so the end can be tested without
    // touching a dead pointer.
    vq::Ref<vq::GameObject> alive(effect);
    // Five seconds are 300 frames. The effect must still exist after 298 and be gone after 301,
    // which leaves a little room for the countdown starting on the first frame.
    Frames(60 * 5 - 2);
    EXPECT_TRUE(alive);
    Frames(3);
    EXPECT_FALSE(alive);
}

TEST_F(AnimatorEvent, ParticleEventPlaysTheListedSystemByNumber) {
    vq::GameObject* object = Build(R"([{"name": "Spitter", "components": [
      {"type": "Particle_Event", "Parent_Particle_OJ": ["Spit_Fx", "Drool_Fx"]}],
      "children": [
        {"name": "Spit_Fx", "components": [{"type": "ParticleSystem", "count": 12, "lifetime": 1}]},
        {"name": "Drool_Fx", "components": [{"type": "ParticleSystem", "count": 4, "lifetime": 1}]}]}])");
    auto* spit = object->transform().Find("Spit_Fx")->gameObject().GetComponent<vq::ParticleEmitter>();
    auto* drool = object->transform().Find("Drool_Fx")->gameObject().GetComponent<vq::ParticleEmitter>();
    // The number is a position in Parent_Particle_OJ, so 1 picks Drool_Fx and Spit_Fx must stay
    // idle.
    EXPECT_TRUE(object->SendMessage("Particle_Play", vq::Json(1)));
    EXPECT_FALSE(spit->IsAlive());
    EXPECT_TRUE(drool->IsAlive());
    // 2 equals the list's length, the first position past the end: it is logged and nothing plays.
    object->GetComponent<Particle_Event>()->Particle_Play(2);
    EXPECT_EQ(Log_Count("[Spitter] Particle_Play: no particle system at index 2"), 1);
}

}  // namespace
