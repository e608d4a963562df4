// The model demonstration scene drawn in a window and compared with the picture it made when it
// was last looked at and approved: a change that breaks the look of models, skins, lightmaps or
// shadows shows as a difference. The same picture comes from an OpenGL ES 3.0 context, so the
// shaders stay within what phones and browsers compile. VQ_UPDATE_SCREENSHOTS=1 writes a new
// approved picture (from the desktop context).
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "platform/animation/AnimationSystem.h"
#include "platform/components/Physics.h"
#include "platform/components/RenderSystem.h"
#include "platform/engine/Engine.h"
#include "platform/resources/Resources.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/World.h"
#include "platform/window/Window.h"

namespace vq {
namespace {

constexpr const char* kApproved = VQ_SOURCE_ASSETS "/../tests/platform/render/data/Demo_Models.png";

void ExpectLooksAsApproved(bool es) {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) GTEST_SKIP() << "no DISPLAY";
    // Mesa's software rasteriser draws on this thread alone: the leak check at exit read the
    // thread storage of its worker threads while they were going away, and crashed now and then.
    setenv("LP_NUM_THREADS", "0", 0);
    WindowSettings settings;
    settings.width = 480;
    settings.height = 270;
    settings.vsync = false;
    settings.openGlEs = es;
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
    SceneManager::LoadScene("Demo_Models");
    for (int i = 0; i < 119; ++i) engine.Frame(1.0f / 60);
    const std::string shot = std::string(VQ_TEST_BINARY_DIR) + (es ? "/Demo_Models.es.png" : "/Demo_Models.actual.png");
    std::filesystem::remove(shot);
    render.ScreenshotNextFrame(shot);
    engine.Frame(1.0f / 60);
    World::Main().Clear();
    render.Shutdown();

    auto actual = Image::LoadFile(shot);
    ASSERT_TRUE(actual) << "no screenshot";
    if (const char* update = std::getenv("VQ_UPDATE_SCREENSHOTS"); update && *update == '1' && !es) {
        ASSERT_TRUE(actual->WritePng(kApproved));
    }
    auto approved = Image::LoadFile(kApproved);
    ASSERT_TRUE(approved) << kApproved;
    ASSERT_EQ(actual->width, approved->width);
    ASSERT_EQ(actual->height, approved->height);
    // Small differences (another driver's rounding) are allowed; a lost texture, light, pose or
    // shadow changes many pixels by much.
    double total = 0;
    std::size_t far = 0;
    for (std::size_t i = 0; i < actual->rgba.size(); i += 4)
        for (int c = 0; c < 3; ++c) {
            int d = std::abs(int(actual->rgba[i + c]) - int(approved->rgba[i + c]));
            total += d;
            far += d > 40;
        }
    const double pixels = double(actual->width) * actual->height;
    EXPECT_LT(total / (pixels * 3), 3.0) << "see " << shot;
    EXPECT_LT(double(far) / pixels, 0.01) << "see " << shot;
}

TEST(ModelSceneShot, DemoModelsLooksAsApproved) { ExpectLooksAsApproved(false); }

TEST(ModelSceneShot, DemoModelsLooksTheSameOnOpenGlEs3) { ExpectLooksAsApproved(true); }

}  // namespace
}  // namespace vq
