/*
 * Checks how objects are built from JSON templates and how scenes replace one another. The fixture
 * writes a small asset tree into a temporary folder, points the resource root at it and empties
 * the template cache, so the tests read real files. Template tests compare placed copies and count
 * log lines; scene tests start a load, then call Poll to move it on and look at what the main
 * world holds. World, template cache and scene manager are shared by the whole process, so
 * TearDown resets them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "platform/core/Log.h"
#include "platform/resources/Resources.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/LoadContext.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Templates.h"
#include "platform/scene/World.h"

using namespace vq;
namespace fs = std::filesystem;

namespace {

// An authored component with a number, a colour and a reference to another object.
class Counter : public Component {
public:
    int count = 0;
    GameObject* target = nullptr;
    void Load(const Json& f, const LoadContext& ctx) override {
        // The base class reads its own fields from the same JSON before the derived ones are
        // added.
        Component::Load(f, ctx);
        count = f.Get("count", 0);
        // The JSON holds a path such as "Body/Head"; the context turns it into the object of the
        // tree being loaded, which is why two copies get different targets.
        target = ctx.Object(f, "target");
    }
};
VQ_REGISTER_COMPONENT(Counter);

class TemplateAndScene : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's
        // folders.
        root = fs::temp_directory_path() / ("vq-scene-" + std::to_string(::getpid()));
        fs::create_directories(root / "scenes");
        fs::create_directories(root / "5_Zombie");
        Write("5_Zombie/1.json", R"({"name": "Zombie", "tag": "Zombie", "layer": "Zombie",
            "components": [{"type": "Counter", "count": 3, "target": "Body/Head"}],
            "children": [{"name": "Body", "position": [0, 1, 0], "children": [{"name": "Head", "position": [0, 0.8, 0]}]}]})");
        Write("scenes/Map.json", R"({"objects": [{"name": "Floor"}, {"name": "Spawner", "template": "5_Zombie/1", "position": [3, 0, 0]}], "settings": {"fog": 1}})");
        Write("scenes/Broken.json", "{ not json");
        Write("scenes/Empty.json", R"({"objects": [], "settings": {"fog": 1}})");
        Write("scenes/NoObjects.json", R"({"settings": {"fog": 1}})");
        resources::SetAssetsRoot(root.string());
        // A template cached under the same name by an earlier test would otherwise be used in
        // place of the file just written.
        Templates::ClearCache();
    }
    void TearDown() override {
        World::Main().Clear();
        Templates::ClearCache();
        SceneManager::Shutdown();
        fs::remove_all(root);
    }
    // The temporary stream closes at the end of the statement, so the text is on disk before a
    // test loads it. The folder must already exist, since ofstream does not create one.
    void Write(const std::string& rel, const std::string& text) { std::ofstream(root / rel) << text; }
    fs::path root;
};

TEST_F(TemplateAndScene, TemplatePlacedTwiceGivesIndependentCopies) {
    GameObject* a = Templates::Instantiate("5_Zombie/1");
    GameObject* b = Templates::Instantiate("5_Zombie/1");
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->tag(), "Zombie");
    EXPECT_EQ(a->layer(), layers::NameToLayer("Zombie"));
    auto* ca = a->GetComponent<Counter>();
    auto* cb = b->GetComponent<Counter>();
    ASSERT_TRUE(ca && cb);
    EXPECT_EQ(ca->count, 3);
    // References resolve inside each copy's own tree.
    EXPECT_EQ(ca->target, &a->transform().Find("Body/Head")->gameObject());
    EXPECT_EQ(cb->target, &b->transform().Find("Body/Head")->gameObject());
    // Changes to the first copy must not reach the second: its count stays 3 and its Body stays at
    // the authored height of 1.
    ca->count = 9;
    a->transform().Find("Body")->SetLocalPosition({5, 5, 5});
    EXPECT_EQ(cb->count, 3);
    EXPECT_FLOAT_EQ(b->transform().Find("Body")->localPosition().y, 1.0f);
    // A copy of a placed object is built from its description, not its changed state.
    GameObject* c = Templates::Instantiate(*a);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->GetComponent<Counter>()->count, 3);
}

TEST_F(TemplateAndScene, MissingOrBrokenTemplateIsAnErrorNotACrash) {
    std::vector<std::string> lines;
    // The sink is a plain function pointer, so the lambda captures nothing and receives the vector
    // through the user pointer.
    log::SetTestSink([](std::string_view l, void* u) { static_cast<std::vector<std::string>*>(u)->emplace_back(l); }, &lines);
    EXPECT_EQ(Templates::Instantiate("5_Zombie/99"), nullptr);
    Write("5_Zombie/2.json", R"({"name": "Z", "components": [{"type": "NoSuchType"}]})");
    GameObject* z = Templates::Instantiate("5_Zombie/2");
    // Detach the sink before anything else can log, because it points at a local vector.
    log::SetTestSink(nullptr, nullptr);
    ASSERT_NE(z, nullptr);
    // An unknown component type costs just that component: the object is still built, and one line
    // names the type. A missing template gives null and a line of its own, which makes two.
    EXPECT_TRUE(z->components().empty());
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("5_Zombie/99"), std::string::npos);
    EXPECT_NE(lines[1].find("NoSuchType"), std::string::npos);
}

TEST_F(TemplateAndScene, SceneLoadKeepsSurvivorsAndReplacesTheRest) {
    World& w = World::Main();
    GameObject* hub = w.CreateObject("Hub");
    // Marks the hub to survive the load; OldMapThing is left unmarked and must go.
    w.KeepAcrossScenes(hub);
    w.CreateObject("OldMapThing");
    // Listeners stay for the whole program: this one writes to a static.
    static std::string loadedName;
    SceneManager::AddSceneActivatedListener([](const std::string& n, const Json& settings) {
        loadedName = n + ":" + std::to_string(settings.Get("fog", 0));
    });
    // With waiting switched on, the single Poll below is enough to read the file and activate the
    // scene.
    SceneManager::SetWaitForReads(true);
    auto op = SceneManager::LoadSceneAsync("Map");
    SceneManager::Poll();
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(loadedName, "Map:1");
    EXPECT_NE(w.Find("Hub"), nullptr);
    EXPECT_EQ(w.Find("OldMapThing"), nullptr);
    GameObject* spawner = w.Find("Spawner");
    ASSERT_NE(spawner, nullptr);
    EXPECT_FLOAT_EQ(spawner->transform().position().x, 3.0f);  // the scene's override of the template
    EXPECT_EQ(SceneManager::activeSceneName(), "Map");
}

TEST_F(TemplateAndScene, ActivationHeldAtNinetyPercent) {
    SceneManager::SetWaitForReads(true);
    auto op = SceneManager::LoadSceneAsync("Map");
    // Must be cleared before the first Poll, which would otherwise finish the load and swap the
    // scene.
    op->allowSceneActivation = false;
    for (int i = 0; i < 5; ++i) SceneManager::Poll();
    // Progress stops at 0.9 however often Poll runs, and the new objects stay out of the world
    // until activation is allowed.
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(World::Main().Find("Floor"), nullptr);
    op->allowSceneActivation = true;
    SceneManager::Poll();
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
    EXPECT_NE(World::Main().Find("Floor"), nullptr);
}

TEST_F(TemplateAndScene, BrokenMissingOrEmptySceneChangesNothing) {
    World::Main().CreateObject("Keep");
    SceneManager::SetWaitForReads(true);
    std::vector<std::string> errors;
    log::SetTestSink([](std::string_view line, void* user) { static_cast<std::vector<std::string>*>(user)->emplace_back(line); }, &errors);
    for (const char* name : {"Broken", "Nowhere", "Empty", "NoObjects"}) {
        auto op = SceneManager::LoadSceneAsync(name);
        SceneManager::Poll();
        EXPECT_TRUE(op->failed()) << name;
        // The old world is cleared after the new scene proves usable, so a failed load leaves Keep
        // in place through all four rounds.
        EXPECT_NE(World::Main().Find("Keep"), nullptr);
    }
    log::SetTestSink(nullptr, nullptr);
    // The whole line is compared, including the level prefix, so a change of wording breaks this
    // test.
    EXPECT_NE(std::find(errors.begin(), errors.end(), "[error] scene Empty holds no objects"), errors.end());
    EXPECT_NE(std::find(errors.begin(), errors.end(), "[error] scene NoObjects holds no objects"), errors.end());
}

}  // namespace
