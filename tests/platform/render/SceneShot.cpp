#include "SceneShot.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "platform/animation/AnimationSystem.h"
#include "platform/components/Physics.h"
#include "platform/components/RenderSystem.h"
#include "platform/core/Random.h"
#include "platform/engine/Engine.h"
#include "platform/resources/Resources.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/World.h"
#include "platform/window/Window.h"

namespace vq::test {

void ExpectSceneLooksAsApproved(const SceneShot& shot) {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) GTEST_SKIP() << "no DISPLAY";
    // Mesa's software rasteriser draws on this thread alone: the same pixels every run, and no
    // worker threads for the leak check at exit to trip over.
    setenv("LP_NUM_THREADS", "0", 0);
    WindowSettings settings;
    settings.width = 480;
    settings.height = 270;
    settings.vsync = false;
    settings.openGlEs = shot.openGlEs;
    std::string error;
    auto window = Window::Create(settings, error);
    if (!window) GTEST_SKIP() << error;
    // Mesa's driver stays loaded, so the leak checker can still name its leftovers at exit.
    for (const char* driver : {"swrast_dri.so", "kms_swrast_dri.so", "libgallium_dri.so", "libGLX_mesa.so.0"})
        for (const char* dir : {"", "/usr/lib/x86_64-linux-gnu/dri/"})
            dlopen((std::string(dir) + driver).c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
    resources::SetAssetsRoot(VQ_SOURCE_ASSETS);
    RenderSystem& render = RenderSystem::Instance();
    ASSERT_TRUE(render.Init(window.get(), settings.width, settings.height, error)) << error;
    render.renderer().SetResolutionScale(1);  // however long a sanitized build takes to draw
    Engine& engine = Engine::Main();
    engine.AddSystem(&PhysicsSystem::Instance());
    engine.AddSystem(&AnimationSystem::Instance());
    engine.AddSystem(&render);
    SceneManager::AddSceneActivatedListener([](const std::string&, const Json& s) { RenderSystem::Instance().SetupScene(s); });
    SceneManager::SetWaitForReads(true);
    if (shot.seed) Random::Shared().Seed(*shot.seed);
    SceneManager::LoadScene(shot.scene);
    for (int i = 0; i < shot.framesBeforeShot; ++i) engine.Frame(1.0f / 60);
    const std::string actualPath = std::string(VQ_TEST_BINARY_DIR) + "/" + shot.actualName;
    std::filesystem::remove(actualPath);
    render.ScreenshotNextFrame(actualPath);
    engine.Frame(1.0f / 60);
    World::Main().Clear();
    render.Shutdown();

    auto actual = Image::LoadFile(actualPath);
    ASSERT_TRUE(actual) << "no screenshot";
    if (const char* update = std::getenv("VQ_UPDATE_SCREENSHOTS"); update && *update == '1' && !shot.openGlEs)
        ASSERT_TRUE(actual->WritePng(shot.approved));
    auto approved = Image::LoadFile(shot.approved);
    ASSERT_TRUE(approved) << shot.approved;
    ASSERT_EQ(actual->width, approved->width);
    ASSERT_EQ(actual->height, approved->height);
    // Another driver's rounding moves a few pixels a little; a lost texture, light, pose, decal or
    // blend mode changes many pixels by much.
    double total = 0;
    std::size_t far = 0;
    for (std::size_t i = 0; i < actual->rgba.size(); i += 4)
        for (int c = 0; c < 3; ++c) {
            int d = std::abs(int(actual->rgba[i + c]) - int(approved->rgba[i + c]));
            total += d;
            far += d > 40;
        }
    const double pixels = double(actual->width) * actual->height;
    EXPECT_LT(total / (pixels * 3), shot.meanDifference) << "see " << actualPath;
    EXPECT_LT(double(far) / pixels, shot.farShare) << "see " << actualPath;
}

}  // namespace vq::test
