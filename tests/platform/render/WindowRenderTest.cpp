/*
 * Opens a real OpenGL window, draws small scenes and compares single pixels of the frame read back
 * with colours worked out beforehand. The fixture makes the window and then the renderer, and
 * skips the test where no window can be had. A frame runs from BeginFrame through the environment,
 * submitted meshes and lights, RenderCamera and interface drawing to ReadFrame or Screenshot, and
 * ends with EndFrame. Lit scenes are checked against a reference formula for how light appears on
 * screen. Resolution scale, brightness and the shadow map are renderer settings, made before the
 * frame begins.
 */
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "DemoScene.h"
#include "platform/window/Window.h"

namespace vq {
namespace {

// Runs where there is a display with OpenGL 3.3 (under xvfb-run in CI); skipped elsewhere.
class WindowRender : public ::testing::Test {
protected:
    // GTEST_SKIP and a failed ASSERT both return from here, and gtest then leaves out the test's
    // body, so tests use renderer_ without checking it. A window that cannot be opened is a skip;
    // a renderer that cannot be made on an open window is a failure.
    void SetUp() override {
        const char* display = std::getenv("DISPLAY");
        if (!display || !*display) GTEST_SKIP() << "no DISPLAY";
        WindowSettings settings;
        // Width() is virtual and read here rather than in a constructor, where a derived fixture's
        // override would not yet be in force. At 320 the height comes to 320 * 9 / 16 = 180.
        settings.width = Width();
        settings.height = Width() * 9 / 16;
        settings.vsync = false;
        std::string error;
        window_ = Window::Create(settings, error);
        if (!window_) GTEST_SKIP() << error;
        renderer_ = Renderer::Create(*window_, error);
        ASSERT_TRUE(renderer_) << error;
        screen_ = renderer_->ScreenSize();
        // Has to follow the renderer's creation: it can hold on to a driver only once that driver
        // is loaded.
        KeepGlDriverLoaded();
    }

    /// The window's width; its height keeps 16:9.
    virtual int Width() const { return 320; }

    // Mesa unloads its driver at exit, and the leak checker can then no longer name (and so
    // not suppress) the driver's own leftovers: keep the loaded driver in place.
    static void KeepGlDriverLoaded() {
        // RTLD_NOLOAD loads nothing new; it finds a library already in the process, and
        // RTLD_NODELETE then keeps it mapped. Names that are not loaded give null, so the results
        // are ignored and the list may hold drivers this machine does not use.
        for (const char* driver : {"swrast_dri.so", "kms_swrast_dri.so", "libgallium_dri.so", "libGLX_mesa.so.0"})
            for (const char* dir : {"", "/usr/lib/x86_64-linux-gnu/dri/"})
                dlopen((std::string(dir) + driver).c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
    }

    // Image rows count from the top, while screen points and interface rectangles count from the
    // bottom, so y is flipped: with 180 rows, y 0 reads row 179 and y 90 reads row 89. Fractions
    // are cut off, and the point must lie inside the image.
    Color Pixel(const Image& image, float x, float yFromBottom) const {
        return image.At(int(x), image.height - 1 - int(yFromBottom));
    }

    // Alpha is not compared. The tolerance of 0.02 is about five steps of an 8-bit channel, which
    // leaves room for rounding.
    static void ExpectColor(Color actual, Color expected, const char* where) {
        EXPECT_NEAR(actual.r, expected.r, 0.02f) << where;
        EXPECT_NEAR(actual.g, expected.g, 0.02f) << where;
        EXPECT_NEAR(actual.b, expected.b, 0.02f) << where;
    }

    // Declared before the renderer so that it is destroyed after it: members go in reverse order,
    // and the renderer was created on this window.
    std::unique_ptr<Window> window_;
    std::unique_ptr<Renderer> renderer_;
    Vec2 screen_;
};

// Each pair of these colours differs by at least 0.6 in some channel, so within ExpectColor's
// tolerance no pixel can pass for two of them.
constexpr Color kSky{0.2f, 0.4f, 0.8f, 1};
constexpr Color kRed{0.9f, 0.1f, 0.1f, 1};
constexpr Color kGreen{0.1f, 0.8f, 0.2f, 1};

// A display number no X server on this machine holds (other test runs start their own).
std::string Unused_Display() {
    // A server marks its number with a lock file and a socket, so both must be absent. The search
    // starts at 900, far above the low numbers servers usually take.
    for (int n = 900;; ++n)
        if (!std::filesystem::exists("/tmp/.X" + std::to_string(n) + "-lock") &&
            !std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(n)))
            return ":" + std::to_string(n);
}

TEST(Window, WithoutADisplayFailsWithOneLineThatSuggestsHeadless) {
    // The 1 makes setenv replace a display that is already set. The two variables below go as
    // well, since SDL could otherwise reach a screen through Wayland or a driver named there, and
    // the failure under test would not come.
    setenv("DISPLAY", Unused_Display().c_str(), 1);
    unsetenv("WAYLAND_DISPLAY");
    unsetenv("SDL_VIDEODRIVER");
    std::string error;
    EXPECT_FALSE(Window::Create(WindowSettings{}, error));
    EXPECT_NE(error.find("--headless"), std::string::npos) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos) << "one line";
}

TEST_F(WindowRender, ClearsToTheSkyAndDrawsGeometryInTheMiddle) {
    renderer_->BeginFrame();
    Environment env;
    env.skyColor = kSky;
    renderer_->SetEnvironment(env);
    // The default camera looks along +z from the origin, so this box covers the centre and leaves
    // the corners to the sky.
    renderer_->SubmitMesh(renderer_->Meshes().Primitive(PrimitiveShape::Box), Material::Unlit(kRed),
                          Mat4::TRS({0, 0, 5}, Quat::Identity(), Vec3::One()));
    // Behind the camera: culled before drawing.
    renderer_->SubmitMesh(renderer_->Meshes().Primitive(PrimitiveShape::Box), Material::Unlit(kGreen),
                          Mat4::TRS({0, 0, -5}, Quat::Identity(), {2, 2, 2}));
    renderer_->RenderCamera(Camera{});
    auto frame = renderer_->ReadFrame();
    ASSERT_TRUE(frame);
    ASSERT_EQ(frame->width, int(screen_.x));
    ExpectColor(frame->At(0, 0), kSky, "top-left corner");
    ExpectColor(frame->At(frame->width - 1, frame->height - 1), kSky, "bottom-right corner");
    ExpectColor(Pixel(*frame, screen_.x / 2, screen_.y / 2), kRed, "centre");
    // The pixels alone would look right even if the hidden box had been drawn; a count of 2 would
    // give it away.
    EXPECT_EQ(renderer_->Stats().meshesDrawn, 1) << "the box behind the camera is culled";
    std::string path = std::string(VQ_TEST_BINARY_DIR) + "/clear-and-centre.png";
    EXPECT_TRUE(renderer_->Screenshot(path));
    auto written = Image::LoadFile(path);
    ASSERT_TRUE(written);
    ExpectColor(written->At(written->width / 2, written->height / 2), kRed, "centre of the PNG");
    renderer_->EndFrame();
}

TEST_F(WindowRender, OverlayAndViewportCamerasKeepWhatWasDrawnBefore) {
    renderer_->BeginFrame();
    Environment env;
    env.skyColor = kSky;
    renderer_->SetEnvironment(env);
    MeshHandle box = renderer_->Meshes().Primitive(PrimitiveShape::Box);
    // The last argument is the layer, matched against the bits of a camera's cullingMask: layer 0
    // goes to `view` (1 << 0) and layer 8 to `overlay` (1 << 8), so each box is drawn by one
    // camera.
    renderer_->SubmitMesh(box, Material::Unlit(kRed), Mat4::TRS({0, 0, 5}, Quat::Identity(), {4, 4, 1}), 0);
    renderer_->SubmitMesh(box, Material::Unlit(kGreen), Mat4::TRS({0, 0, 3}, Quat::Identity(), {0.3f, 0.3f, 0.3f}), 8);
    Camera view;
    view.cullingMask = 1u << 0;
    Camera overlay;
    // DepthOnly leaves the colours of the camera before it in place, which is why the red box and
    // the sky survive around the green one.
    overlay.clearFlags = ClearFlags::DepthOnly;
    overlay.cullingMask = 1u << 8;
    Camera rightHalf;
    // The viewport is in fractions of the screen: at 320 wide, columns 240 to 319. With a mask of
    // 0 this camera draws no mesh and leaves just its black clear; the sky at (2, 2) shows that
    // the clear stays inside the viewport.
    rightHalf.viewport = {0.75f, 0, 0.25f, 1};
    rightHalf.clearFlags = ClearFlags::SolidColor;
    rightHalf.backgroundColor = Color::Black();
    rightHalf.cullingMask = 0;
    renderer_->RenderCamera(view);
    renderer_->RenderCamera(overlay);
    renderer_->RenderCamera(rightHalf);
    auto frame = renderer_->ReadFrame();
    ASSERT_TRUE(frame);
    ExpectColor(Pixel(*frame, screen_.x / 2, screen_.y / 2), kGreen, "overlay box at the centre");
    // 0.35 * 320 = 112: left of the small green box, still on the red one, and well short of the
    // black columns.
    ExpectColor(Pixel(*frame, screen_.x * 0.35f, screen_.y / 2), kRed, "main view's box beside it");
    ExpectColor(Pixel(*frame, 2, 2), kSky, "main view's sky");
    ExpectColor(Pixel(*frame, screen_.x * 0.9f, screen_.y / 2), Color::Black(), "right-quarter camera's clear");
    renderer_->EndFrame();
}

TEST_F(WindowRender, MeshesSentInLaterFramesDrawBesideTheFirstOnesOnceTheirVerticesAreGone) {
    Environment env;
    env.skyColor = kSky;
    MeshLibrary& meshes = renderer_->Meshes();
    // Copied by value, because the second mesh is built from it and the library drops a mesh's own
    // vertices once the renderer has taken them.
    const MeshData quad = *meshes.Find(meshes.Primitive(PrimitiveShape::Quad));
    MeshHandle first = meshes.Add(quad);
    MeshData smooth = quad;  // drawn by index, from the next buffers
    smooth.smooth = true;
    for (MeshVertex& v : smooth.vertices) v.normal = -Vec3::Forward();
    MeshHandle second;
    const Mat4 left = Mat4::TRS({-0.8f, 0, 4}, Quat::Identity(), Vec3::One()),
               right = Mat4::TRS({0.8f, 0, 4}, Quat::Identity(), Vec3::One());
    std::optional<Image> frame;
    for (int f = 0; f < 2; ++f) {
        // The second mesh arrives a frame late. In frame 0 its handle is still empty and tests
        // false, so it is not submitted; in frame 1 the first mesh has to be drawn from what was
        // sent before.
        if (f == 1) second = meshes.Add(smooth);
        renderer_->BeginFrame();
        renderer_->SetEnvironment(env);
        renderer_->SubmitMesh(first, Material::Unlit(kRed), left);
        if (second) renderer_->SubmitMesh(second, Material::Unlit(kGreen), right);
        renderer_->RenderCamera(Camera{});
        frame = renderer_->ReadFrame();
        renderer_->EndFrame();
        EXPECT_FALSE(meshes.HasVertices(first)) << "frame " << f << ": the renderer holds it";
    }
    EXPECT_FALSE(meshes.HasVertices(second));
    ASSERT_TRUE(frame);
    // A default camera like the one rendered with, so the projected points fall on the middles of
    // the two quads.
    const Camera camera;
    const Vec3 l = camera.WorldToScreenPoint({-0.8f, 0, 4}, screen_), r = camera.WorldToScreenPoint({0.8f, 0, 4}, screen_);
    ExpectColor(Pixel(*frame, l.x, l.y), kRed, "the first upload's mesh");
    ExpectColor(Pixel(*frame, r.x, r.y), kGreen, "the second upload's mesh");
    ExpectColor(Pixel(*frame, screen_.x / 2, screen_.y / 2), kSky, "between them");
}

// Lit faces seen at the centre: a quad facing the camera, the sun white, no ambient and no fog.
class WindowLighting : public WindowRender {
protected:
    // Draws one white lit quad in a frame of its own and gives the centre pixel, so `world` has to
    // place the quad over the screen's centre. A frame that cannot be read comes back as black.
    Color CentreOf(const Mat4& world, const Environment& env, const std::vector<PointLight>& lights = {}) {
        renderer_->BeginFrame();
        renderer_->SetEnvironment(env);
        for (const PointLight& light : lights) renderer_->SubmitLight(light);
        renderer_->SubmitMesh(renderer_->Meshes().Primitive(PrimitiveShape::Quad), Material::Lit(Color::White()), world);
        renderer_->RenderCamera(Camera{});
        auto frame = renderer_->ReadFrame();
        renderer_->EndFrame();
        return frame ? Pixel(*frame, screen_.x / 2, screen_.y / 2) : Color::Black();
    }
    /// Light is added up in linear units and reaches the screen tone-mapped (untouched up to 0.8,
    /// then rolling off towards 1) and encoded by the square root.
    static Color Displayed(float light) {
        // For example, 0.25 has nothing over 0.8 and shows as sqrt(0.25) = 0.5. A light of 1 is
        // 0.2 over, which shrinks to 0.2 / (1 + 1) = 0.1, so it shows as sqrt(0.9), about 0.95.
        // The shrunken part approaches 0.2, so the sum stays below 1. The renderer's own curve has
        // to agree with this one.
        float over = std::max(light - 0.8f, 0.0f);
        float v = std::sqrt(std::min(light, 0.8f) + over / (1 + 5 * over));
        return {v, v, v, 1};
    }
    // The sun is white but at intensity 0, so a test switches it on by setting direction and
    // intensity. With sky and ambient black, any brightness comes from a source the test added.
    static Environment Dark() {
        Environment env;
        env.skyColor = env.ambientSky = env.ambientGround = Color::Black();
        env.sun.color = Color::White();
        env.sun.intensity = 0;
        return env;
    }
};

TEST_F(WindowLighting, TheSunLightsEachFaceByWhereItFaces) {
    const Mat4 ahead = Mat4::TRS({0, 0, 5}, Quat::Identity(), {4, 4, 1});
    // Turned, then stretched across: the face's normal is no longer the turned one.
    const Mat4 sheared = Mat4::TRS({0, 0, 5}, Quat::Identity(), {3, 1, 1}) *
                         Mat4::TRS({}, Quat::Euler(0, 45, 0), {1, 4, 1});
    const Vec3 oblique = Vec3{1, 0, 1}.Normalized();
    struct Case {
        const char* name;
        Mat4 world;
        Vec3 sunTravels;
    } cases[] = {
        {"sun from behind the camera", ahead, {0, 0, 1}},
        {"sun at 60 degrees", ahead, {std::sin(kPi / 3), 0, std::cos(kPi / 3)}},
        {"sun behind the face", ahead, {0, 0, -1}},
        {"turned and stretched", sheared, oblique},
        {"turned and stretched, sun from the other side", sheared, Vec3{-1, 0, 1}.Normalized()},
    };
    for (const Case& c : cases) {
        // The face's normal as geometry has it: the inverse transpose of the placement.
        Mat4 inverse = c.world.Inverse();
        // The quad's front looks along its local -z, so its normal is the inverse transpose times
        // (0, 0, -1): the third row of the inverse, negated. For the sheared quad this gives a
        // light of about 0.894 from one oblique sun and 0.447 from the other; a normal that was
        // merely turned would give 1 and 0.
        Vec3 n = Vec3{-inverse(2, 0), -inverse(2, 1), -inverse(2, 2)}.Normalized();
        // sunTravels points away from the sun, hence the change of sign. The sun at 60 degrees
        // gives 0.5; the one behind the face gives -1, which is held at 0.
        float expected = std::max(Dot(n, c.sunTravels * -1.0f), 0.0f);
        Environment env = Dark();
        env.sun.direction = c.sunTravels;
        env.sun.intensity = 1;
        ExpectColor(CentreOf(c.world, env), Displayed(expected), c.name);
    }
}

TEST_F(WindowLighting, TheShadowMapDarkensWhatAMovingThingHidesFromTheSun) {
    Environment env = Dark();
    env.sun.direction = Vec3{1, 0, 1}.Normalized();
    env.sun.intensity = 1;
    const float lit = std::sqrt(0.5f);  // the face turned 45 degrees from the sun
    auto centre = [&](bool shadowMap, Material caster) {
        renderer_->SetShadowMap(shadowMap);
        renderer_->BeginFrame();
        renderer_->SetEnvironment(env);
        renderer_->SubmitMesh(renderer_->Meshes().Primitive(PrimitiveShape::Quad), Material::Lit(Color::White()),
                              Mat4::TRS({0, 0, 5}, Quat::Identity(), {4, 4, 1}));
        // Off the line of sight, between the sun and the middle of the face.
        renderer_->SubmitMesh(renderer_->Meshes().Primitive(PrimitiveShape::Box), caster,
                              Mat4::TRS({-1, 0, 4}, Quat::Identity(), {0.5f, 0.5f, 0.5f}));
        renderer_->RenderCamera(Camera{});
        auto frame = renderer_->ReadFrame();
        renderer_->EndFrame();
        return frame ? Pixel(*frame, screen_.x / 2, screen_.y / 2) : Color::Black();
    };
    ExpectColor(centre(false, Material::Lit(kRed)), Displayed(lit), "without the map nothing is shadowed");
    // There is no ambient light to fill the shadow, so the face goes fully black.
    ExpectColor(centre(true, Material::Lit(kRed)), Displayed(0), "in the box's shadow");
    EXPECT_TRUE(renderer_->ShadowMapOn());
    ExpectColor(centre(true, Material::Blended(kRed, BlendMode::Alpha)), Displayed(lit), "see-through things cast none");
}

TEST_F(WindowLighting, PointLightsFadeWithDistanceAndThoseOutOfSightTakeNoSlot) {
    const Mat4 ahead = Mat4::TRS({0, 0, 5}, Quat::Identity(), {4, 4, 1});
    // The number after the colour is the light's range.
    PointLight inSight{{0, 0, 4}, Color::White(), 2, 1};  // 1 away from the face: (1 - 1/2)^2
    ExpectColor(CentreOf(ahead, Dark(), {inSight}), Displayed(0.25f), "one light half its range away");
    std::vector<PointLight> lights;
    // Uses up the whole limit on lights whose reach ends behind the camera: the first stands at z
    // -1.5 with range 1 and so stops at -0.5. inSight comes last, one light over the limit, and
    // would get no slot if they were given out in order of submission.
    for (int i = 0; i < Renderer::kMaxPointLights; ++i)
        lights.push_back({{0, 0, -1.5f - 0.5f * i}, Color::White(), 1, 1});  // behind the camera, nearer
    lights.push_back(inSight);
    ExpectColor(CentreOf(ahead, Dark(), lights), Displayed(0.25f), "nearer lights behind the camera");
    // From z 2 to the face at z 5 is 3, beyond the range of 2.5.
    ExpectColor(CentreOf(ahead, Dark(), {{{0, 0, 2}, Color::White(), 2.5f, 1}}), Color::Black(), "light out of range");
}

TEST_F(WindowLighting, BakedLightsLightOnlyWhatTheLightmapHasNoLightFor) {
    const Mat4 ahead = Mat4::TRS({0, 0, 5}, Quat::Identity(), {4, 4, 1});
    Material plain = Material::Lit(Color::White());
    Material lightmapped = plain;
    // Black, so the lightmap itself adds nothing and any brightness must come from the live lamp.
    lightmapped.lightmap = renderer_->CreateTexture(Image::Filled(2, 2, Color::Black()), TextureUse::Surface);
    // The quad again, its lightmap coordinates off the lightmap (a face a bake left out).
    MeshData offLightmap = *renderer_->Meshes().Find(renderer_->Meshes().Primitive(PrimitiveShape::Quad));
    // Outside 0 to 1 the face has no place in the lightmap, so a baked lamp has to reach it live.
    for (MeshVertex& v : offLightmap.vertices) v.uv2 = {1.5f, 2.0f};
    const MeshHandle off = renderer_->Meshes().Add(offLightmap);
    const MeshHandle on = renderer_->Meshes().Primitive(PrimitiveShape::Quad);
    // The rule behind `light`: a baked lamp is left out where the surface reads a lightmap, since
    // its light belongs there already, and is added elsewhere; a lamp that is not baked is added
    // in either case. Whether the mesh is static or moving changes nothing.
    struct Case {
        const char* name;
        Material material;
        bool baked, isStatic;
        MeshHandle mesh;
        float light;
    } cases[] = {
        {"a lamp on a moving thing", plain, true, false, on, 0.25f},
        {"a lamp on the map", lightmapped, true, true, on, 0},
        {"a lamp on a lightmapped moving thing", lightmapped, true, false, on, 0},
        {"a muzzle flash on the map", lightmapped, false, true, on, 0.25f},
        {"a lamp on a face off the lightmap", lightmapped, true, true, off, 0.25f},
    };
    for (const Case& c : cases) {
        renderer_->BeginFrame();
        renderer_->SetEnvironment(Dark());
        PointLight light{{0, 0, 4}, Color::White(), 2, 1};  // 1 away from the face: (1 - 1/2)^2
        light.baked = c.baked;
        renderer_->SubmitLight(light);
        // Static meshes are kept apart from those submitted for a frame, so the one an earlier
        // case added is removed first.
        renderer_->ClearStatic();
        if (c.isStatic) renderer_->AddStatic(c.mesh, c.material, ahead);
        else renderer_->SubmitMesh(c.mesh, c.material, ahead);
        renderer_->RenderCamera(Camera{});
        auto frame = renderer_->ReadFrame();
        renderer_->EndFrame();
        ASSERT_TRUE(frame);
        ExpectColor(Pixel(*frame, screen_.x / 2, screen_.y / 2), Displayed(c.light), c.name);
    }
    renderer_->ClearStatic();
}

TEST_F(WindowRender, AScaledDown3DPictureFillsTheScreenUnderAFullSizeInterface) {
    // At 0.6 the 3D picture is 192 by 108 and is stretched to 320 by 180.
    renderer_->SetResolutionScale(0.6f);
    EXPECT_FLOAT_EQ(renderer_->ResolutionScale(), 0.6f);
    renderer_->BeginFrame();
    EXPECT_FLOAT_EQ(renderer_->Stats().resolutionScale, 0.6f);
    Environment env;
    env.skyColor = kSky;
    renderer_->SetEnvironment(env);
    // A box whose left edge lies on the screen's middle column.
    renderer_->SubmitMesh(renderer_->Meshes().Primitive(PrimitiveShape::Box), Material::Unlit(kRed),
                          Mat4::TRS({2.5f, 0, 5}, Quat::Identity(), {5, 20, 1}));
    renderer_->RenderCamera(Camera{});
    // 30 wide from 11, so it covers pixels 11 to 40. Drawn into the smaller picture, its edges
    // would fall at 6.6 and 24.6 and come out displaced or smeared.
    renderer_->DrawUiRect({11, 11, 30, 30}, kGreen);
    auto frame = renderer_->ReadFrame();
    renderer_->EndFrame();
    ASSERT_TRUE(frame);
    ExpectColor(frame->At(0, 0), kSky, "top-left corner");
    ExpectColor(frame->At(frame->width - 1, frame->height / 2), kRed, "right edge");
    // One pixel of the small picture covers about 1.7 on screen, so colours may mix close to the
    // edge; six pixels away is clear of that.
    ExpectColor(Pixel(*frame, screen_.x / 2 - 6, screen_.y / 2), kSky, "left of the middle");
    // The interface keeps its own pixels: its rectangle's edges fall between whole pixels.
    ExpectColor(Pixel(*frame, 11, 11), kGreen, "the rectangle's first pixel");
    ExpectColor(Pixel(*frame, 10, 11), kSky, "the pixel before it");
    ExpectColor(Pixel(*frame, 40, 40), kGreen, "its last pixel");
    ExpectColor(Pixel(*frame, 41, 40), kSky, "the pixel after it");
}

// Drawn by the CPU, the scaled picture is stretched by the nearest pixel (bilinear would cost
// it nearly half the stretch): across an edge every screen pixel is one side's colour or the other's.
TEST_F(WindowRender, ASoftwareRasteriserStretchesByTheNearestPixel) {
    if (!renderer_->SoftwareRendered()) GTEST_SKIP() << "a graphics card stretches bilinear";
    renderer_->SetResolutionScale(0.6f);
    renderer_->BeginFrame();
    Environment env;
    env.skyColor = kSky;
    renderer_->SetEnvironment(env);
    // The left edge lies at 2.37 - 2.5 = -0.13, slightly off the middle, so the row read below
    // crosses from sky to red.
    renderer_->SubmitMesh(renderer_->Meshes().Primitive(PrimitiveShape::Box), Material::Unlit(kRed),
                          Mat4::TRS({2.37f, 0, 5}, Quat::Identity(), {5, 20, 1}));
    renderer_->RenderCamera(Camera{});
    auto frame = renderer_->ReadFrame();
    renderer_->EndFrame();
    ASSERT_TRUE(frame);
    int sky = 0, red = 0;
    for (int x = 0; x < frame->width; ++x) {
        Color c = frame->At(x, frame->height / 2);
        // Red and blue are enough, as the two colours are 0.7 apart in both. An even blend has red
        // 0.55 and matches neither.
        bool isSky = std::abs(c.r - kSky.r) < 0.02f && std::abs(c.b - kSky.b) < 0.02f;
        bool isRed = std::abs(c.r - kRed.r) < 0.02f && std::abs(c.b - kRed.b) < 0.02f;
        EXPECT_TRUE(isSky || isRed) << "pixel " << x << " is a blend: " << c.r << " " << c.g << " " << c.b;
        sky += isSky;
        red += isRed;
    }
    // A row of one colour would have no edge and pass the loop without proving anything.
    EXPECT_GT(sky, 0);
    EXPECT_GT(red, 0);
}

TEST_F(WindowRender, BrightnessScalesThe3DPictureAndLeavesTheInterface) {
    struct Case {
        float brightness, scale;
        Color sky;
    };
    // Each expected sky is kSky times the brightness: 1.25 takes blue to 0.8 * 1.25 = 1, just
    // short of clipping. The third case adds a scaled picture, and the last shows that the
    // settings return to normal.
    for (Case c : {Case{0.5f, 1, {0.1f, 0.2f, 0.4f, 1}}, Case{1.25f, 1, {0.25f, 0.5f, 1, 1}}, Case{0.5f, 0.6f, {0.1f, 0.2f, 0.4f, 1}},
                   Case{1, 1, kSky}}) {
        SCOPED_TRACE("brightness " + std::to_string(c.brightness) + ", 3D scale " + std::to_string(c.scale));
        renderer_->SetBrightness(c.brightness);
        renderer_->SetResolutionScale(c.scale);
        renderer_->BeginFrame();
        Environment env;
        env.skyColor = kSky;
        renderer_->SetEnvironment(env);
        renderer_->RenderCamera(Camera{});
        renderer_->DrawUiRect({10, 10, 20, 20}, kGreen);
        auto frame = renderer_->ReadFrame();
        renderer_->EndFrame();
        ASSERT_TRUE(frame);
        ExpectColor(Pixel(*frame, screen_.x / 2, screen_.y / 2), c.sky, "the sky");
        ExpectColor(Pixel(*frame, 20, 20), kGreen, "the interface");
    }
    // A value past the limit is held at the limit.
    renderer_->SetBrightness(3);
    EXPECT_FLOAT_EQ(renderer_->Brightness(), Renderer::kMaxBrightness);
}

TEST_F(WindowRender, RoundedCornersAndRadialFillCutPixels) {
    // White, so that the tint passed to DrawUiImage reaches the screen unchanged.
    SpriteAtlas atlas = SpriteAtlas::FromParts("white", Image::Filled(4, 4, Color::White()), {{"All", {0, 0, 4, 4}}});
    renderer_->UploadAtlas(atlas);
    renderer_->BeginFrame();
    Environment env;
    env.skyColor = Color::Black();
    renderer_->SetEnvironment(env);
    renderer_->RenderCamera(Camera{});
    // The last argument is the corner radius. The lower left corner's circle is centred on (50,
    // 50); pixel (12, 12) is over 50 away and is cut, while (60, 12) lies on the straight edge
    // between x 50 and 70.
    renderer_->DrawUiRect({10, 10, 100, 100}, kRed, 40);
    // The dial turns about the image's centre, (200, 60). The pixels checked lie 25 off it both
    // ways, in the middle of a quarter and away from its borders.
    renderer_->DrawUiImage({150, 10, 100, 100}, *atlas.Find("All"), {kGreen, 0, ImageFill::Radial, 0.25f});
    auto frame = renderer_->ReadFrame();
    ASSERT_TRUE(frame);
    ExpectColor(Pixel(*frame, 60, 60), kRed, "rounded rectangle's middle");
    ExpectColor(Pixel(*frame, 12, 12), Color::Black(), "cut corner");
    ExpectColor(Pixel(*frame, 60, 12), kRed, "edge between the corners");
    ExpectColor(Pixel(*frame, 225, 85), kGreen, "first quarter of the dial, top right");
    ExpectColor(Pixel(*frame, 175, 35), Color::Black(), "bottom left is not yet filled");
    ExpectColor(Pixel(*frame, 225, 35), Color::Black(), "bottom right is not yet filled");
    renderer_->EndFrame();
}

// The demo scene at the game's own window size, opened once (a second window in one process
// could not reach a busy X server).
class WindowRenderFullSize : public WindowRender {
protected:
    int Width() const override { return 1280; }
};

TEST_F(WindowRenderFullSize, DemoSceneScreenshot) {
    SpriteAtlas atlas = demo::MakeAtlas();
    renderer_->UploadAtlas(atlas);
    // A fixed seed makes the sparks fly the same way on each run.
    Random random(11);
    ParticleSystem sparks;
    ParticleBurst burst;
    burst.count = 40;
    burst.speed = 3;
    burst.spreadDegrees = 50;
    burst.startColor = {0.5f, 0.05f, 0.05f, 1};
    burst.endColor = {0.3f, 0.0f, 0.0f, 0};
    sparks.Emit(burst, {0.3f, 1.5f, 7}, {0, 1, -1}, random);
    sparks.Update(0.15f);
    // The frame is still open afterwards: the picture and the draw count are taken before EndFrame
    // below.
    demo::DrawFrame(*renderer_, atlas, sparks);
    std::string path = std::string(VQ_TEST_BINARY_DIR) + "/demo-scene.png";
    ASSERT_TRUE(renderer_->Screenshot(path));
    auto image = Image::LoadFile(path);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 1280);
    EXPECT_EQ(image->height, 720);
    EXPECT_LT(renderer_->Stats().drawCalls, 40) << "instances share draw calls";
    renderer_->EndFrame();
}

}  // namespace
}  // namespace vq
