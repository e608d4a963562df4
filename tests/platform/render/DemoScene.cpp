/*
 * Draws one fixed frame that touches most of what the renderer offers: lit and unlit meshes, a
 * light, fog, a line, particles, two cameras, sprites and text. MakeAtlas paints the two sprites
 * in memory, and the atlas is uploaded to the renderer before DrawFrame uses it. DrawFrame opens
 * the frame, submits the whole world, renders both cameras and then lays the interface over them
 * in pixels. It leaves the frame open, so the caller can read the counters or the picture before
 * ending it. The headless renderer test counts the meshes submitted here, so adding or removing
 * one changes its numbers.
 */
#include "DemoScene.h"

namespace vq::demo {
namespace {

// This layer's bit splits the meshes between the two cameras: the view leaves it out and the
// weapon camera sees nothing else.
constexpr int kWeaponLayer = 8;

Mat4 At(Vec3 position, Vec3 scale, float yaw = 0) { return Mat4::TRS(position, Quat::Euler(0, yaw, 0), scale); }

/// A hunched zombie of twelve boxes and capsules, skin green-grey, shirt in one muted accent.
void SubmitZombie(Renderer& r, Vec3 feet, float yaw, Color shirt) {
    MeshHandle box = r.Meshes().Primitive(PrimitiveShape::Box);
    MeshHandle capsule = r.Meshes().Primitive(PrimitiveShape::Capsule);
    Material skin = Material::Lit({0.45f, 0.55f, 0.42f, 1});
    Material cloth = Material::Lit(shirt);
    Material trousers = Material::Lit({0.22f, 0.22f, 0.26f, 1});
    Quat turn = Quat::Euler(0, yaw, 0);
    // Offsets are measured from the feet and turned with the body. The pitch is applied inside
    // that turn, so a part tips towards the zombie's own front whatever its yaw.
    auto part = [&](MeshHandle mesh, const Material& m, Vec3 local, Vec3 scale, float pitch = 0) {
        r.SubmitMesh(mesh, m, Mat4::TRS(feet + turn * local, turn * Quat::Euler(pitch, 0, 0), scale));
    };
    part(box, cloth, {0, 1.25f, 0}, {0.6f, 0.7f, 0.35f}, 12);
    part(box, skin, {0, 1.8f, 0.12f}, {0.34f, 0.34f, 0.34f}, 20);
    part(box, trousers, {0, 0.85f, 0}, {0.55f, 0.2f, 0.3f});
    // Mirrors the limbs by the sign of x. Four parts on each side, three before the loop and the
    // eyes after it make the twelve.
    for (float side : {-1.0f, 1.0f}) {
        part(capsule, trousers, {0.15f * side, 0.45f, 0}, {0.2f, 0.22f, 0.2f});
        part(box, trousers, {0.15f * side, 0.05f, 0.05f}, {0.18f, 0.1f, 0.3f});
        // The capsule mesh is 2 units tall, so a y scale of 0.2 gives an upper arm 0.4 long. A
        // pitch of 80 degrees lays it almost level, reaching forwards.
        part(capsule, cloth, {0.4f * side, 1.45f, 0.25f}, {0.16f, 0.2f, 0.16f}, 80);
        part(capsule, skin, {0.4f * side, 1.45f, 0.6f}, {0.13f, 0.18f, 0.13f}, 85);
    }
    // The eyes are unlit so that they glow in the dark. They sit close to the front of the head,
    // which is at 0.12 + 0.17 = 0.29 before its tilt.
    part(box, Material::Unlit({0.8f, 0.9f, 0.3f, 1}), {0, 1.85f, 0.3f}, {0.2f, 0.05f, 0.02f}, 20);
}

}  // namespace

SpriteAtlas MakeAtlas() {
    Image picture = Image::Filled(64, 32, Color::Clear());
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 64; ++x) {
            // Four bytes a pixel in rows of 64: x = 33, y = 1 starts at byte (64 + 33) * 4 = 388.
            std::uint8_t* p = &picture.rgba[(y * 64 + x) * 4];
            if (x < 32) {  // badge: a gold disc with a dark ring
                // 15.5 is the middle of pixels 0 to 31. Pixels at a distance of 15 or more keep
                // the clear fill and form the round edge.
                float d = std::hypot(x - 15.5f, y - 15.5f);
                if (d < 15) {
                    bool ring = d > 11 && d < 13;
                    p[0] = ring ? 120 : 250;
                    p[1] = ring ? 80 : 200;
                    p[2] = ring ? 10 : 60;
                    p[3] = 255;
                }
            } else if (x > 32) {
                p[0] = p[1] = p[2] = p[3] = 255;  // bar: plain white to be tinted, a clear column apart
            }
        }
    // The bar takes columns 33 to 62 and rows 1 to 30, while the white goes on to column 63 and to
    // rows 0 and 31, so filtering at those edges still meets white.
    return SpriteAtlas::FromParts("demo", std::move(picture), {{"Badge", {0, 0, 32, 32}}, {"Bar", {33, 1, 30, 30}}});
}

void DrawFrame(Renderer& r, const SpriteAtlas& atlas, ParticleSystem& sparks) {
    MeshLibrary& meshes = r.Meshes();
    // Comes before any submission, as a new frame starts with empty lists.
    r.BeginFrame();
    Environment env;
    env.skyColor = {0.1f, 0.13f, 0.24f, 1};
    // The fog has the colour of the sky, so distant things melt into the background.
    env.fog = {true, {0.1f, 0.13f, 0.24f, 1}, 8, 40};
    env.sun.direction = {0.5f, -0.7f, 0.6f};
    r.SetEnvironment(env);
    r.SubmitLight({{2, 3, 6}, {1.0f, 0.6f, 0.2f, 1}, 9, 1.6f});

    MeshHandle box = meshes.Primitive(PrimitiveShape::Box);
    // The plane mesh is 10 by 10, so a scale of 3 makes a floor 30 units wide, from z = -5 to 25.
    r.SubmitMesh(meshes.Primitive(PrimitiveShape::Plane), Material::Lit({0.2f, 0.2f, 0.23f, 1}), At({0, 0, 10}, {3, 1, 3}));
    r.SubmitMesh(box, Material::Lit({0.55f, 0.52f, 0.48f, 1}), At({-3.5f, 1, 9}, {1.5f, 2, 1.5f}, 20));
    r.SubmitMesh(box, Material::Lit({0.6f, 0.45f, 0.2f, 1}), At({3.2f, 0.5f, 7.5f}, {1, 1, 1}, 35));
    r.SubmitMesh(box, Material::Lit({0.9f, 0.75f, 0.1f, 1}), At({3.2f, 1.2f, 7.5f}, {0.6f, 0.4f, 0.6f}, 10));
    r.SubmitMesh(meshes.Primitive(PrimitiveShape::Cylinder), Material::Lit({0.3f, 0.5f, 0.55f, 1}), At({-1.5f, 0.75f, 13}, {1.2f, 0.75f, 1.2f}));
    // Shows where the point light is: same position, and unlit because a light inside it could not
    // brighten its outside.
    r.SubmitMesh(meshes.Primitive(PrimitiveShape::Sphere), Material::Unlit({0.9f, 0.5f, 0.2f, 1}), At({2, 3, 6}, {0.3f, 0.3f, 0.3f}));
    SubmitZombie(r, {0.3f, 0, 7}, 200, {0.5f, 0.2f, 0.2f, 1});
    SubmitZombie(r, {-2, 0, 11}, 160, {0.2f, 0.3f, 0.5f, 1});
    r.SubmitLine({0.35f, -0.25f, 0.8f}, {0.3f, 1.3f, 7}, 0.02f, {1, 0.9f, 0.5f, 0.9f});
    r.SubmitParticles(sparks);

    Camera view;
    view.position = {0, 1.6f, 0};
    view.rotation = Quat::Euler(5, 0, 0);
    view.cullingMask = ~(1u << kWeaponLayer);
    // The weapon: gunmetal boxes on their own layer, drawn by an overlay camera over the view.
    Material gunmetal = Material::Lit({0.25f, 0.27f, 0.3f, 1});
    // The weapon camera stays at the origin, so these are offsets from the eye: 0.3 right, 0.27
    // down, 0.8 ahead. The gun keeps its place on screen however the view camera moves.
    Mat4 gun = Mat4::TRS({0.3f, -0.27f, 0.8f}, Quat::Euler(0, -4, 0), {0.7f, 0.7f, 0.7f});
    r.SubmitMesh(box, gunmetal, gun * At({0, 0, 0}, {0.12f, 0.14f, 0.6f}), kWeaponLayer);
    r.SubmitMesh(box, Material::Lit({0.2f, 0.7f, 0.3f, 1}), gun * At({0, 0.09f, -0.05f}, {0.06f, 0.04f, 0.3f}), kWeaponLayer);
    Camera weapon;
    weapon.fieldOfView = 50;
    weapon.nearClip = 0.05f;
    weapon.depth = 1;
    // Clearing only the depth keeps the view's colours and stops nearby scenery from hiding the
    // gun. The short near plane keeps close parts of the gun from being cut away.
    weapon.clearFlags = ClearFlags::DepthOnly;
    weapon.cullingMask = 1u << kWeaponLayer;
    // The view goes first, since the weapon is painted over its result.
    r.RenderCamera(view);
    r.RenderCamera(weapon);

    // The panel: dark translucent, rounded, with a badge, a health bar, a dial and four languages.
    Vec2 screen = r.ScreenSize();
    // Interface y counts from the bottom. On a 720 high screen the panel starts at 396 and its top
    // edge is at 696, 24 below the screen's top.
    Rect panel{24, screen.y - 24 - 300, 520, 300};
    r.DrawUiRect(panel, {0, 0, 0, 0.7f}, 16);
    auto badge = atlas.Find("Badge");
    auto bar = atlas.Find("Bar");
    if (badge) r.DrawUiImage({panel.x + 20, panel.y + 220, 60, 60}, *badge);
    TextStyle title;
    title.size = 30;
    title.verticalAlign = TextVerticalAlign::Middle;
    r.DrawUiText("Stage 12 · Night Street", {panel.x + 96, panel.y + 220, 400, 60}, title);
    if (bar) {
        // The dark track goes under the green fill, in the same rectangle. The fill covers 0.65 *
        // 480 = 312 pixels of it.
        r.DrawUiImage({panel.x + 20, panel.y + 186, 480, 22}, *bar, {{0.15f, 0.15f, 0.15f, 1}, 11});
        r.DrawUiImage({panel.x + 20, panel.y + 186, 480, 22}, *bar,
                      {{0.35f, 0.85f, 0.25f, 1}, 11, ImageFill::Horizontal, 0.65f});
    }
    TextStyle body;
    body.size = 22;
    const char* lines[] = {"Clear every zombie", "좀비를 모두 처치하세요", "ゾンビを全部倒せ", "ฆ่าซอมบี้ทั้งหมด"};
    // Two columns and two rows: i = 3 lands at x + 270 and y + 86 within the panel.
    for (int i = 0; i < 4; ++i)
        r.DrawUiText(lines[i], {panel.x + 20 + (i % 2) * 250, panel.y + 130 - (i / 2) * 44, 240, 40}, body);
    TextStyle small = body;
    small.size = 16;
    small.align = TextAlign::Right;
    small.color = {0.8f, 0.8f, 0.8f, 1};
    r.DrawUiText("Tiếng Việt · Русский · 中文", {panel.x + 20, panel.y + 12, 480, 24}, small);

    // Reload dial and crosshair.
    r.DrawUiRect({screen.x - 150, 40, 100, 100}, {0, 0, 0, 0.7f}, 50);
    if (bar)
        r.DrawUiImage({screen.x - 140, 50, 80, 80}, *bar, {{1, 0.75f, 0.2f, 1}, 40, ImageFill::Radial, 0.7f});
    // Each arm is moved back by half its own size, so both cross in the middle of the screen.
    r.DrawUiRect({screen.x / 2 - 1, screen.y / 2 - 10, 2, 20}, Color::White());
    r.DrawUiRect({screen.x / 2 - 10, screen.y / 2 - 1, 20, 2}, Color::White());
}

}  // namespace vq::demo
