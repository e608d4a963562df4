// The effects demonstration scene drawn in a window at a fixed moment with fixed random numbers,
// and compared with the picture it made when it was last looked at and approved: bullet holes
// and blood marks lying on their surfaces, the sparks of the first holes, blood sprays, the
// grenade's fireball and the five muzzle flashes from their sprite sheets. A change that breaks
// the look of effects shows as a difference. VQ_UPDATE_SCREENSHOTS=1 writes a new approved picture.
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

namespace vq {
namespace {

constexpr const char* kApproved = VQ_SOURCE_ASSETS "/../tests/platform/render/data/Demo_Effects.png";
// A fifth of a second in: the holes' sparks still fly, the first blood spray and the fireball have begun.
constexpr int kFramesBeforeShot = 12;

TEST(EffectsSceneShot, DemoEffectsLooksAsApproved) {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) GTEST_SKIP() << "no DISPLAY";
    // Mesa's software rasteriser draws on this thread alone: the same pixels every run, and no
    // worker threads for the leak check at exit to trip over.
    setenv("LP_NUM_THREADS", "0", 0);
    WindowSettings settings;
    settings.width = 480;
    settings.height = 270;
    settings.vsync = false;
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
    Random::Shared().Seed(7);  // where each particle flies, each mark turns and which picture it shows
    SceneManager::LoadScene("Demo_Effects");
    for (int i = 0; i < kFramesBeforeShot; ++i) engine.Frame(1.0f / 60);
    const std::string shot = std::string(VQ_TEST_BINARY_DIR) + "/Demo_Effects.actual.png";
    std::filesystem::remove(shot);
    render.ScreenshotNextFrame(shot);
    engine.Frame(1.0f / 60);
    World::Main().Clear();
    render.Shutdown();

    auto actual = Image::LoadFile(shot);
    ASSERT_TRUE(actual) << "no screenshot";
    if (const char* update = std::getenv("VQ_UPDATE_SCREENSHOTS"); update && *update == '1') ASSERT_TRUE(actual->WritePng(kApproved));
    auto approved = Image::LoadFile(kApproved);
    ASSERT_TRUE(approved) << kApproved;
    ASSERT_EQ(actual->width, approved->width);
    ASSERT_EQ(actual->height, approved->height);
    // Another driver's rounding moves a few pixels a little; a lost sprite sheet, decal, flash or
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
    EXPECT_LT(total / (pixels * 3), 1.0) << "see " << shot;
    EXPECT_LT(double(far) / pixels, 0.002) << "see " << shot;
}

}  // namespace
}  // namespace vq
