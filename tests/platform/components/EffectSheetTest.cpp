// Effect components with a sprite sheet that cannot be read: the fault names the file, and the
// effect still plays (as soft dots or plain squares) instead of taking the game down.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/components/DecalComponent.h"
#include "platform/components/ModelLibrary.h"
#include "platform/components/ParticleEmitter.h"
#include "platform/components/RenderSystem.h"
#include "platform/engine/Engine.h"
#include "platform/navigation/LogCapture.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Templates.h"
#include "platform/scene/World.h"

using namespace vq;

namespace {

class EffectSheet : public ::testing::Test {
protected:
    void SetUp() override {
        // An assets root of its own in the build folder, so the broken picture does not have to
        // live among the real assets.
        root_ = std::filesystem::path(VQ_TEST_BINARY_DIR) / "effect_sheets";
        std::filesystem::create_directories(root_ / "fx");
        // The text begins with the real PNG signature, so the file looks like a picture and fails
        // in the decoding. The temporary stream closes, and so writes the file out, at the end of
        // this statement.
        std::ofstream(root_ / "fx" / "broken.png", std::ios::binary) << "\x89PNG\r\n\x1a\n not a picture at all";
        resources::SetAssetsRoot(root_.string());
        ModelLibrary::Clear();
    }
    void TearDown() override {
        World::Main().Clear();
        ModelLibrary::Clear();
        // Decals belong to the renderer and not to the World, so clearing the World does not
        // remove them.
        RenderSystem::Instance().renderer().Decals().Clear();
        // The root is shared by the whole process; other tests expect the real assets.
        resources::SetAssetsRoot(VQ_SOURCE_ASSETS);
    }
    // Wraps a single object in an array, which is the form Build takes. The parsed document is
    // passed along in a shared pointer together with the array that lies inside it. Gives null
    // when nothing was built.
    static GameObject* Place(const std::string& json) {
        auto document = std::make_shared<const Json>(Json::Parse("[" + json + "]").value());
        auto roots = Templates::Build(World::Main(), document, document->AsArray(), nullptr);
        return roots.empty() ? nullptr : roots[0];
    }
    std::filesystem::path root_;
};

TEST_F(EffectSheet, ABrokenOrMissingSheetIsReportedByNameAndTheEffectStillPlays) {
    // One file exists but cannot be decoded, the other was not written at all.
    for (const char* sheet : {"fx/broken", "fx/missing"}) {
        SCOPED_TRACE(sheet);
        // Opened before the object is built, since the sheets are read during the build, and anew
        // each turn so that the messages are this sheet's own.
        LogCapture log;
        GameObject* object = Place(std::string(R"({"name": "Hit", "components": [
          {"type": "ParticleSystem", "count": 5, "texture": ")") + sheet + R"(", "frames": [4, 4]},
          {"type": "Decal", "texture": ")" + sheet + R"(", "frames": [4, 4], "size": 0.2}]})");
        ASSERT_TRUE(object);
        EXPECT_TRUE(log.Contains(sheet)) << "the log names the file";
        auto* emitter = object->GetComponent<ParticleEmitter>();
        EXPECT_FALSE(emitter->system().Look().sheet.texture) << "dots instead";
        emitter->Play();
        // All five particles from the JSON are alive straight after Play, before a frame has run.
        EXPECT_EQ(emitter->system().AliveCount(), 5u);
        Engine::Main().Frame(1.0f / 60);  // the decal is laid as its object starts
        EXPECT_EQ(RenderSystem::Instance().renderer().Decals().Count(), 1u);
        // Both are emptied before the next sheet, or the second turn would count two decals.
        World::Main().Clear();
        RenderSystem::Instance().renderer().Decals().Clear();
    }
}

}  // namespace
