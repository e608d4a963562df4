/*
 * Pins down the order in which a World calls its components' hooks, and what happens to objects
 * that are hidden, moved or destroyed, even from inside a hook. Recorder components write each
 * call to a global list, which the tests compare with the expected sequence. A frame is Update,
 * LateUpdate and EndFrame, in that order, and pending destruction is carried out in EndFrame.
 * Tests that need to look between these steps call them one by one.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/scene/World.h"

using namespace vq;

namespace {

// Global because the components that fill it belong to the world; SetUp empties it, so nothing
// carries over from the test before.
std::vector<std::string> gCalls;

// Records every lifecycle call as "<object>.<hook>".
class Recorder : public Component {
public:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    // The call is noted before onUpdate runs, so hooks that the callback sets off appear after
    // this object's own "Update".
    void Update() override { Note("Update"); if (onUpdate) onUpdate(); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    std::function<void()> onUpdate;

private:
    void Note(const char* hook) { gCalls.push_back(gameObject().name() + "." + hook); }
};

class Lifecycle : public ::testing::Test {
protected:
    void SetUp() override { gCalls.clear(); }
    // Destroys what a test left behind while the fixture is still whole. The hooks this triggers
    // still write to gCalls, which the next SetUp empties.
    void TearDown() override { world.Clear(); }
    void Frame() {
        world.Update(1.0f / 60, 1.0f / 60);
        world.LateUpdate();
        world.EndFrame(1.0f / 60);
    }
    // Gives the calls of one object in order, without the prefix. Callers include the dot, so "c."
    // does not also pick up "child.Update".
    std::vector<std::string> Calls(const std::string& prefix) {
        std::vector<std::string> out;
        for (auto& c : gCalls)
            if (c.rfind(prefix, 0) == 0) out.push_back(c.substr(prefix.size()));
        return out;
    }
    World world;
};

// Awake and OnEnable come with AddComponent, Start before the first Update. Destroy is called
// before the third frame, which still runs in full before OnDisable and OnDestroy.
TEST_F(Lifecycle, HooksRunOnceEachInOrder) {
    GameObject* a = world.CreateObject("a");
    a->AddComponent<Recorder>();
    Frame();
    Frame();
    world.Destroy(a);
    Frame();
    EXPECT_EQ(Calls("a."), (std::vector<std::string>{"Awake", "OnEnable", "Start", "Update", "LateUpdate", "Update",
                                                     "LateUpdate", "Update", "LateUpdate", "OnDisable", "OnDestroy"}));
}

TEST_F(Lifecycle, LateUpdateFollowsEveryUpdate) {
    for (const char* n : {"x", "y", "z"}) world.CreateObject(n)->AddComponent<Recorder>();
    gCalls.clear();
    Frame();
    Frame();
    gCalls.clear();
    Frame();
    ASSERT_EQ(gCalls.size(), 6u);
    // The leading dot matters: ".Update" does not occur in "x.LateUpdate".
    for (int i = 0; i < 3; ++i) EXPECT_NE(gCalls[i].find(".Update"), std::string::npos) << gCalls[i];
    for (int i = 3; i < 6; ++i) EXPECT_NE(gCalls[i].find(".LateUpdate"), std::string::npos) << gCalls[i];
}

TEST_F(Lifecycle, ObjectsMadeAndDestroyedDuringAnUpdate) {
    GameObject* spawner = world.CreateObject("spawner");
    auto* r = spawner->AddComponent<Recorder>();
    GameObject* victim = world.CreateObject("victim");
    victim->AddComponent<Recorder>();
    Frame();
    gCalls.clear();
    // During one update: make a child object and destroy another.
    r->onUpdate = [&] {
        world.CreateObject("child")->AddComponent<Recorder>();
        world.Destroy(victim);
        // Has to stay the last statement: it destroys the closure that is running, so no capture
        // may be used after it.
        r->onUpdate = nullptr;
    };
    Frame();
    // The new object wakes at once, starts before its first update, next frame.
    EXPECT_EQ(Calls("child."), (std::vector<std::string>{"Awake", "OnEnable"}));
    // The destroyed one still finishes the frame, then goes.
    EXPECT_EQ(Calls("victim."), (std::vector<std::string>{"Update", "LateUpdate", "OnDisable", "OnDestroy"}));
    EXPECT_EQ(world.Find("victim"), nullptr);
    Frame();
    EXPECT_EQ(Calls("child."), (std::vector<std::string>{"Awake", "OnEnable", "Start", "Update", "LateUpdate"}));
}

TEST_F(Lifecycle, ComponentsSwitchedDuringAnUpdateRunByTheirPlace) {
    std::vector<Recorder*> r;
    for (const char* n : {"a", "b", "c", "d", "e"}) r.push_back(world.CreateObject(n)->AddComponent<Recorder>());
    Frame();
    r[1]->SetEnabled(false);
    r[3]->SetEnabled(false);
    Frame();
    // c turns b (already passed) and d (still ahead) back on, and e off; then b off and on
    // again in one update.
    r[2]->onUpdate = [&] {
        r[1]->SetEnabled(true);
        r[3]->SetEnabled(true);
        r[4]->SetEnabled(false);
        r[2]->onUpdate = nullptr;
    };
    // a switches itself off and on during its own Update, which must not earn it a second one in
    // the same round.
    r[0]->onUpdate = [&] {
        r[0]->SetEnabled(false);
        r[0]->SetEnabled(true);
        r[0]->onUpdate = nullptr;
    };
    gCalls.clear();
    world.Update(1.0f / 60, 1.0f / 60);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"a.Update", "a.OnDisable", "a.OnEnable", "c.Update", "b.OnEnable",
                                                "d.OnEnable", "e.OnDisable", "d.Update"}));
    gCalls.clear();
    world.LateUpdate();
    EXPECT_EQ(gCalls, (std::vector<std::string>{"a.LateUpdate", "b.LateUpdate", "c.LateUpdate", "d.LateUpdate"}));
}

// Has no Update of its own; counts its late updates.
class LateOnly : public Component {
public:
    void LateUpdate() override { ++lateUpdates; }
    int lateUpdates = 0;
};

TEST_F(Lifecycle, TypesWithoutAnUpdateStillLateUpdateAfterHidingAndShowing) {
    GameObject* o = world.CreateObject("o");
    auto* late = o->AddComponent<LateOnly>();
    Frame();
    Frame();
    o->SetActive(false);
    Frame();
    o->SetActive(true);
    Frame();
    // Two frames before hiding, none while hidden and one after showing again make 3.
    EXPECT_EQ(late->lateUpdates, 3);
}

TEST_F(Lifecycle, HidingCallsDisableAndShowingEnablesAgain) {
    GameObject* parent = world.CreateObject("p");
    GameObject* child = world.CreateObject("c", &parent->transform());
    child->AddComponent<Recorder>();
    Frame();
    parent->SetActive(false);
    Frame();  // no update while hidden
    parent->SetActive(true);
    Frame();
    // Start is missing after the second OnEnable: it runs once in a component's life, however
    // often the object is hidden.
    EXPECT_EQ(Calls("c."), (std::vector<std::string>{"Awake", "OnEnable", "Start", "Update", "LateUpdate", "OnDisable",
                                                     "OnEnable", "Update", "LateUpdate"}));
    // Hiding the parent leaves the child's own flag alone, which is why showing the parent is
    // enough to bring it back.
    EXPECT_TRUE(child->activeSelf());
}

TEST_F(Lifecycle, AComponentSwitchedOffBeforeItStartedStartsWhenSwitchedOn) {
    GameObject* o = world.CreateObject("o");
    auto* r = o->AddComponent<Recorder>();
    r->SetEnabled(false);
    Frame();
    Frame();
    o->SetActive(false);
    // The component's switch is on again but its object is hidden, so nothing is called yet.
    // OnEnable waits until both are on, and the Start still owed follows in the next frame.
    r->SetEnabled(true);
    Frame();
    EXPECT_EQ(Calls("o."), (std::vector<std::string>{"Awake", "OnEnable", "OnDisable"}));
    o->SetActive(true);
    Frame();
    Frame();
    EXPECT_EQ(Calls("o."), (std::vector<std::string>{"Awake", "OnEnable", "OnDisable", "OnEnable", "Start", "Update",
                                                     "LateUpdate", "Update", "LateUpdate"}));
}

TEST_F(Lifecycle, InactiveObjectWakesWhenFirstShown) {
    GameObject* o = world.CreateObject("o");
    // Hidden before the component is added; otherwise AddComponent would call Awake at once.
    o->SetActive(false);
    o->AddComponent<Recorder>();
    Frame();
    EXPECT_TRUE(Calls("o.").empty());
    o->SetActive(true);
    Frame();
    EXPECT_EQ(Calls("o."), (std::vector<std::string>{"Awake", "OnEnable", "Start", "Update", "LateUpdate"}));
}

TEST_F(Lifecycle, DestroyAfterSecondsCountsGameTime) {
    GameObject* o = world.CreateObject("o");
    Ref<GameObject> ref(o);
    world.Destroy(o, 0.5f);
    // Half a second is 30 frames of 1/60. Two more frames follow instead of one, because the
    // added-up floats may end just short of 0.5.
    for (int i = 0; i < 29; ++i) Frame();  // 29/60 s
    EXPECT_TRUE(ref);
    Frame();
    Frame();
    EXPECT_FALSE(ref);
}

TEST_F(Lifecycle, DestroyingAParentTakesItsChildrenAndClearsHandles) {
    GameObject* p = world.CreateObject("p");
    GameObject* c = world.CreateObject("c", &p->transform());
    auto* rec = c->AddComponent<Recorder>();
    // A Ref turns false when its object is gone, whereas the plain pointers p, c and rec must not
    // be used after EndFrame.
    Ref<GameObject> childRef(c);
    Ref<Recorder> compRef(rec);
    world.Destroy(p);
    EXPECT_TRUE(childRef);  // deferred to the end of the frame
    world.EndFrame(0);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(compRef);
    EXPECT_EQ(world.objectCount(), 0u);
}

TEST_F(Lifecycle, SceneClearKeepsSurvivors) {
    GameObject* hub = world.CreateObject("hub");
    world.KeepAcrossScenes(hub);
    world.CreateObject("child", &hub->transform());
    world.CreateObject("map");
    // Takes effect at once, with no EndFrame needed. The child stays because it hangs under the
    // kept hub.
    world.ClearScene();
    EXPECT_NE(world.Find("hub"), nullptr);
    EXPECT_NE(world.Find("hub/child"), nullptr);
    EXPECT_EQ(world.Find("map"), nullptr);
}

}  // namespace

namespace {

// Places a new object under its own (doomed) object while being destroyed.
class SpawnsOnDestroy : public Component {
public:
    // Runs in the middle of the teardown of its own branch, so both the new child and the move to
    // the top level change lists the world may be walking.
    void OnDestroy() override {
        gameObject().world().CreateObject("late", &transform());
        transform().SetParent(nullptr);  // and tries to leave its parent
    }
};

TEST_F(Lifecycle, ObjectsMadeOrMovedWhileDestroyingLeaveNothingDangling) {
    GameObject* parent = world.CreateObject("parent");
    GameObject* child = world.CreateObject("child", &parent->transform());
    child->AddComponent<SpawnsOnDestroy>();
    world.Destroy(parent);
    world.EndFrame(0);
    // Neither the child made late nor the object that moved to the top may outlive the destroyed
    // parent or stay among the roots.
    EXPECT_EQ(world.objectCount(), 0u);
    EXPECT_TRUE(world.roots().empty());
    // Uses the world once more, so that a stale pointer left in its lists would be met when Clear
    // walks them.
    world.CreateObject("after");
    world.Clear();
    EXPECT_EQ(world.objectCount(), 0u);
}

}  // namespace

namespace {

// Counts OnDestroy calls per object name.
std::map<std::string, int> gDestroyed;
class CountsDestroy : public Component {
public:
    void OnDestroy() override { ++gDestroyed[gameObject().name()]; }
};

TEST_F(Lifecycle, ClearingManyRootsWithChildrenDestroysEachObjectOnce) {
    gDestroyed.clear();
    constexpr int roots = 300, children = 4;
    for (int r = 0; r < roots; ++r) {
        GameObject* root = world.CreateObject("r" + std::to_string(r));
        root->AddComponent<CountsDestroy>();
        for (int c = 0; c < children; ++c) {
            GameObject* child = world.CreateObject("r" + std::to_string(r) + "c" + std::to_string(c), &root->transform());
            child->AddComponent<CountsDestroy>();
            world.CreateObject("r" + std::to_string(r) + "c" + std::to_string(c) + "g", &child->transform())->AddComponent<CountsDestroy>();
        }
    }
    world.ClearScene();
    EXPECT_EQ(world.objectCount(), 0u);
    // Each root has 4 children with one grandchild each: 300 * (1 + 2 * 4) = 2700 names. The size
    // shows that none was missed, and the loop below that none was destroyed twice.
    EXPECT_EQ(gDestroyed.size(), static_cast<std::size_t>(roots * (1 + 2 * children)));
    for (const auto& [name, count] : gDestroyed) EXPECT_EQ(count, 1) << name;
}

TEST_F(Lifecycle, ActiveInHierarchyFollowsFlagsAndParents) {
    GameObject* a = world.CreateObject("a");
    GameObject* b = world.CreateObject("b", &a->transform());
    GameObject* c = world.CreateObject("c", &b->transform());
    GameObject* other = world.CreateObject("other");
    // Read afresh on each call. c's own flag stays on throughout, so its value follows from
    // whatever stands above it.
    auto flags = [&] { return std::vector<bool>{a->activeInHierarchy(), b->activeInHierarchy(), c->activeInHierarchy()}; };
    EXPECT_EQ(flags(), (std::vector<bool>{true, true, true}));
    a->SetActive(false);
    EXPECT_EQ(flags(), (std::vector<bool>{false, false, false}));
    b->SetActive(false);
    a->SetActive(true);
    // a is on again, but b's own flag now holds back b and c.
    EXPECT_EQ(flags(), (std::vector<bool>{true, false, false}));
    c->transform().SetParent(&other->transform());
    EXPECT_TRUE(c->activeInHierarchy());
    other->SetActive(false);
    EXPECT_FALSE(c->activeInHierarchy());
    // From here c moves under a shown parent, then under the hidden b, and takes on the state of
    // each at once, without a frame in between.
    c->transform().SetParent(&a->transform());
    EXPECT_TRUE(c->activeInHierarchy());
    c->transform().SetParent(&b->transform());
    EXPECT_FALSE(c->activeInHierarchy());
    // With b at the top level and switched on, c comes back along with it, though nothing was
    // called on c itself.
    b->transform().SetParent(nullptr);
    b->SetActive(true);
    EXPECT_EQ(flags(), (std::vector<bool>{true, true, true}));
}

}  // namespace
