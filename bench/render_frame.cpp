// Frame cost of a map-like scene at 1280x720: a floor, 40 walls and props, ten figures of twelve
// parts, lights, fog and a UI overlay with text. Needs a display (xvfb-run under CI).
#include <chrono>
#include <cstdio>
#include <string>

#include "platform/render/Renderer.h"
#include "platform/window/Window.h"

using namespace vq;

namespace {

// These objects are added once and stay in the renderer, unlike the figures, which are submitted
// again in each frame.
void BuildMap(Renderer& r) {
    MeshLibrary& meshes = r.Meshes();
    MeshHandle box = meshes.Primitive(PrimitiveShape::Box);
    MeshHandle cylinder = meshes.Primitive(PrimitiveShape::Cylinder);
    r.AddStatic(meshes.Primitive(PrimitiveShape::Plane), Material::Lit({0.18f, 0.18f, 0.2f, 1}),
                Mat4::TRS({0, 0, 0}, Quat::Identity(), {6, 1, 6}));
    const Material walls[] = {Material::Lit({0.5f, 0.48f, 0.45f, 1}), Material::Lit({0.55f, 0.42f, 0.2f, 1}),
                              Material::Lit({0.8f, 0.7f, 0.1f, 1})};
    for (int i = 0; i < 40; ++i) {
        // The radius cycles through 8, 12, 16, 20 and 24 m while the angle grows by 0.314 rad: i =
        // 7 gives radius 16 at about 2.2 rad. This spreads the props over several distances from
        // the centre.
        float angle = i * 0.157f * 2, radius = 8 + (i % 5) * 4;
        Vec3 at{radius * std::cos(angle), 0, radius * std::sin(angle)};
        // Every fourth prop is a cylinder, so there are 10 cylinders and 30 boxes. The boxes vary
        // in width with i % 3 and are raised by half of their 2.5 height scale.
        if (i % 4 == 3)
            r.AddStatic(cylinder, walls[i % 3], Mat4::TRS(at + Vec3{0, 0.8f, 0}, Quat::Identity(), {1, 0.8f, 1}));
        else
            r.AddStatic(box, walls[i % 3],
                        Mat4::TRS(at + Vec3{0, 1.25f, 0}, Quat::Euler(0, i * 23.0f, 0), {1.0f + i % 3, 2.5f, 0.6f}));
    }
}

// Four single parts and four mirrored pairs make the twelve parts, using two meshes and three
// materials. Ten figures therefore add 120 mesh submissions to a frame.
void SubmitFigure(Renderer& r, Vec3 feet, float yaw) {
    MeshHandle box = r.Meshes().Primitive(PrimitiveShape::Box);
    MeshHandle capsule = r.Meshes().Primitive(PrimitiveShape::Capsule);
    const Material skin = Material::Lit({0.45f, 0.55f, 0.42f, 1}), cloth = Material::Lit({0.5f, 0.25f, 0.2f, 1}),
                   legs = Material::Lit({0.22f, 0.22f, 0.26f, 1});
    Quat turn = Quat::Euler(0, yaw, 0);
    // The offset is turned before the feet position is added, and the mesh gets the same turn, so
    // the whole figure rotates about its feet as one body.
    auto part = [&](MeshHandle mesh, const Material& m, Vec3 local, Vec3 scale) {
        r.SubmitMesh(mesh, m, Mat4::TRS(feet + turn * local, turn, scale));
    };
    part(box, cloth, {0, 1.25f, 0}, {0.6f, 0.7f, 0.35f});
    part(box, skin, {0, 1.8f, 0.1f}, {0.34f, 0.34f, 0.34f});
    part(box, legs, {0, 0.85f, 0}, {0.55f, 0.2f, 0.3f});
    part(box, skin, {0, 1.7f, 0.28f}, {0.2f, 0.06f, 0.05f});
    // Only x is multiplied by side, which mirrors the leg, foot, arm and hand across the middle of
    // the body.
    for (float side : {-1.0f, 1.0f}) {
        part(capsule, legs, {0.15f * side, 0.45f, 0}, {0.2f, 0.22f, 0.2f});
        part(box, legs, {0.15f * side, 0.05f, 0.05f}, {0.18f, 0.1f, 0.3f});
        part(capsule, cloth, {0.4f * side, 1.3f, 0}, {0.16f, 0.25f, 0.16f});
        part(capsule, skin, {0.4f * side, 0.85f, 0}, {0.13f, 0.2f, 0.13f});
    }
}

}  // namespace

int main() {
    WindowSettings settings;
    // With vertical sync on, the display's refresh rate would limit the result.
    settings.vsync = false;
    std::string error;
    auto window = Window::Create(settings, error);
    if (!window) {
        std::printf("render_frame skipped: %s\n", error.c_str());
        // A machine without a display counts as a skip, not a failure, so the exit code stays 0.
        return 0;
    }
    auto renderer = Renderer::Create(*window, error);
    if (!renderer) {
        std::printf("render_frame skipped: %s\n", error.c_str());
        return 0;
    }
    BuildMap(*renderer);
    Environment env;
    env.skyColor = {0.1f, 0.13f, 0.24f, 1};
    // The fog copies the sky colour, which must be set first, so that distant objects fade into
    // the background.
    env.fog = {true, env.skyColor, 10, 45};
    Camera camera;
    camera.position = {0, 2.0f, -14};
    TextStyle text;
    text.size = 22;
    Random random(1);
    ParticleSystem blood;

    // All motion comes from the frame number, not from the wall clock, so a slow machine draws the
    // same sequence of frames as a fast one. The order inside matters: the scene is submitted
    // between BeginFrame and RenderCamera, and the interface is drawn after the camera so that it
    // lies on top.
    auto frame = [&](int n) {
        float t = n / 60.0f;
        camera.rotation = Quat::Euler(6, 15 * std::sin(t), 0);
        // A burst comes every 30 frames, so the 300 timed frames contain ten of them, at n = 30,
        // 60 and on to 300.
        if (n % 30 == 0) blood.Emit({}, {0, 1.4f, 6}, Vec3::Up(), random);
        blood.Update(1 / 60.0f);
        renderer->BeginFrame();
        renderer->SetEnvironment(env);
        for (int l = 0; l < 4; ++l)
            renderer->SubmitLight({{8 * std::cos(l * 1.6f), 3, 8 * std::sin(l * 1.6f)}, {1, 0.6f, 0.25f, 1}, 10, 1.5f});
        // Steps of 0.63 rad put ten figures almost evenly round a circle of 6 m, and the t term
        // moves them slowly, so their matrices change in each frame.
        for (int z = 0; z < 10; ++z)
            SubmitFigure(*renderer, {6 * std::cos(z * 0.63f + t * 0.1f), 0, 6 * std::sin(z * 0.63f + t * 0.1f)}, z * 36.0f);
        renderer->SubmitLine({0.3f, 1.7f, -13.5f}, {0, 1.4f, 6}, 0.02f, {1, 0.9f, 0.5f, 0.9f});
        renderer->SubmitParticles(blood);
        renderer->RenderCamera(camera);
        renderer->DrawUiRect({20, 600, 300, 100}, {0, 0, 0, 0.7f}, 12);
        renderer->DrawUiText("HP 100 / 100", {36, 650, 280, 40}, text);
        // Korean, Japanese and Thai in one string make the text drawing handle glyphs beyond
        // Latin.
        renderer->DrawUiText("좀비 7 / 10  ·  ゾンビ  ·  ซอมบี้", {36, 610, 280, 40}, text);
        renderer->DrawUiRect({1100, 30, 160, 60}, {0, 0, 0, 0.7f}, 12);
        renderer->DrawUiText("30 / 120", {1100, 30, 160, 60}, {28, Color::White(), TextAlign::Center, TextVerticalAlign::Middle});
        renderer->EndFrame();
    };

    // First-use costs fall into these untimed frames. The timed loop goes on from n = 30, so the
    // animation and the particles continue without a jump.
    for (int n = 0; n < 30; ++n) frame(n);
    const int frames = 300;
    auto start = std::chrono::steady_clock::now();
    for (int n = 0; n < frames; ++n) frame(30 + n);
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // The counts are read once after the last frame; unlike the times, they are not averages.
    const FrameStats& stats = renderer->Stats();
    std::printf("render_frame 1280x720 frames_per_second: %.1f\n", frames / seconds);
    std::printf("render_frame 1280x720 ms_per_frame: %.2f\n", seconds * 1000 / frames);
    std::printf("render_frame draw_calls_per_frame: %d\n", stats.drawCalls);
    std::printf("render_frame mesh_instances_drawn: %d of %d\n", stats.meshesDrawn, stats.meshes);
    return 0;
}
