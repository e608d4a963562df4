#pragma once
// GLSL sources of the renderer's three programs: lit meshes, effects (lines, particles, decals), UI. Each
// is written for both GLSL 3.30 and GLSL ES 3.00: the version line (and precision) is chosen at
// start by the context in use.
// Software rasterisers run both sides of every branch for every pixel: per-pixel code stays short
// and branch-free, and what is the same over a face or a quad comes from the vertex stage (flat).

namespace vq::shaders {

/// The first lines of every stage: desktop GLSL 3.30, or GLSL ES 3.00 with its precisions.
inline constexpr const char* kDesktopVersion = "#version 330 core\n";
inline constexpr const char* kEsVersion =
    "#version 300 es\nprecision highp float;\nprecision highp int;\nprecision highp sampler2DShadow;\n";

// The mesh program comes in variants (see MeshVariant): lit or not, textured or not, flat faces
// (box content: the face's light is worked out once, in the vertex stage) or smooth models, skinned,
// lightmapped, glowing. Light is added up in linear units; the result is tone-mapped and encoded
// for the screen at the end, so what is authored in sRGB comes out as authored where it is lit
// by one.
inline constexpr const char* kLitDefine = "#define LIT 1\n";
inline constexpr const char* kTexturedDefine = "#define TEXTURED 1\n";
inline constexpr const char* kSmoothDefine = "#define SMOOTH 1\n";
inline constexpr const char* kSkinnedDefine = "#define SKINNED 1\n";
inline constexpr const char* kLightmapDefine = "#define LIGHTMAP 1\n";
inline constexpr const char* kEmissiveDefine = "#define EMISSIVE 1\n";
// The key light's shadow map darkens the key light (and a lightmap's light) where moving things
// stand between it and the surface.
inline constexpr const char* kShadowedDefine = "#define SHADOWED 1\n";
// Drawn by the CPU: surface textures hold their sRGB bytes as they are and are decoded here by
// a cubic close to sRGB's curve (the texture unit's exact decode costs every texel it reads), and
// the fog is worked out per vertex.
inline constexpr const char* kCheapDefine = "#define CHEAP 1\n";

inline constexpr const char* kMeshCommon = R"(
#ifdef SMOOTH
#define SHADE
#else
#define SHADE flat
#endif
)";

inline constexpr const char* kMeshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aModel0;
layout(location = 3) in vec4 aModel1;
layout(location = 4) in vec4 aModel2;
layout(location = 5) in vec4 aModel3;
layout(location = 6) in vec4 aColor;
layout(location = 7) in vec3 aNormal; // the face's or the vertex's, in the mesh's own space
layout(location = 8) in vec2 aUv2;
layout(location = 9) in vec4 aJoints;
layout(location = 10) in vec4 aWeights;
uniform mat4 uViewProjection;
uniform vec3 uCameraPosition;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform vec3 uRimColor;
#ifdef CHEAP
uniform vec2 uFog;
out float vFog;
#endif
#ifdef SKINNED
uniform vec4 uJoints[192]; // 64 joints, three rows each: world from the mesh at rest
#endif
#ifdef SHADOWED
uniform mat4 uShadowMatrix; // world to the shadow map's texture and depth, 0..1
out vec3 vShadow;
SHADE out vec3 vSun;
#endif
out vec3 vView; // from the camera to the point, in world axes
out vec2 vUv;
out vec2 vUv2;
flat out vec4 vColor;
SHADE out vec3 vNormal;
SHADE out vec3 vLight;
void main() {
    mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
#ifdef SKINNED
    mat3x4 skin = mat3x4(0.0);
    for (int k = 0; k < 4; ++k) {
        int j = int(aJoints[k]) * 3;
        skin += aWeights[k] * mat3x4(uJoints[j], uJoints[j + 1], uJoints[j + 2]);
    }
    vec4 world = vec4(vec4(aPosition, 1.0) * skin, 1.0);
    mat3 m = mat3(skin[0].xyz, skin[1].xyz, skin[2].xyz);
    m = transpose(m);
#else
    vec4 world = model * vec4(aPosition, 1.0);
    mat3 m = mat3(model);
#endif
    vView = world.xyz - uCameraPosition;
#ifdef CHEAP
    vFog = clamp(length(vView) * uFog.x + uFog.y, 0.0, 1.0);
#endif
    vUv = aUv;
    vUv2 = aUv2;
    vColor = aColor;
#ifdef LIT
    // The cofactors of the model turn normals right under any scale; a face is lit on the side
    // the camera sees, mirrored models included.
    vec3 n = normalize(mat3(cross(m[1], m[2]), cross(m[2], m[0]), cross(m[0], m[1])) * aNormal);
#ifndef SMOOTH
    if (dot(n, vView) > 0.0) n = -n;
#endif
    vNormal = n;
    vec3 sun = uSunColor * max(dot(n, -uSunDirection), 0.0);
#ifdef SHADOWED
    vShadow = (uShadowMatrix * world).xyz;
#ifdef LIGHTMAP
    vSun = vec3(0.0);  // baked in
#else
    vSun = sun;
#endif
    sun = vec3(0.0);
#endif
#ifdef LIGHTMAP
    vLight = vec3(0.0);
#else
    vLight = mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5) + sun;
#ifdef SMOOTH
    // A rim of sky light on the edges that face away from the camera lifts moving things off the dark.
    float rim = 1.0 - abs(dot(n, normalize(vView)));
    vLight += uRimColor * (rim * rim * rim);
#endif
#endif
#else
    vNormal = vec3(0.0);
    vLight = vec3(1.0);
#endif
    gl_Position = uViewProjection * world;
}
)";

inline constexpr const char* kMeshFragment = R"(
in vec3 vView;
in vec2 vUv;
in vec2 vUv2;
flat in vec4 vColor;
SHADE in vec3 vNormal;
SHADE in vec3 vLight;
uniform int uPointCount;
uniform vec4 uPointPositionRange[4]; // xyz from the camera, 1 / range
uniform vec3 uPointColor[4];
uniform vec3 uFogColor;
uniform vec2 uFog; // fog = clamp(distance * x + y, 0, 1); both 0 when off
uniform vec3 uEmissive;
uniform sampler2D uTexture;
uniform sampler2D uLightmap;
uniform sampler2D uEmissiveTexture;
#ifdef CHEAP
in float vFog;
#define DECODED(t) ((t) * ((t) * ((t) * 0.305306 + 0.682171) + 0.012523))
#else
#define DECODED(t) (t)
#endif
#ifdef SHADOWED
uniform sampler2DShadow uShadowMap;
in vec3 vShadow;
SHADE in vec3 vSun;
#endif
out vec4 oColor;
void main() {
    vec4 base = vColor;
#ifdef TEXTURED
    vec4 texel = texture(uTexture, vUv);
    base *= vec4(DECODED(texel.rgb), texel.a);
#endif
    vec3 color = base.rgb;
#ifdef LIT
    vec3 light = vLight;
#ifdef SHADOWED
    // 1 in the key light, 0 in a shadow; outside the map's square nothing is shadowed.
    vec2 off = abs(vShadow.xy - 0.5);
    float outside = step(0.5, max(off.x, off.y));
    float lit = max(texture(uShadowMap, vShadow), outside);
    light += vSun * lit;
#endif
#ifdef LIGHTMAP
    vec3 baked = DECODED(texture(uLightmap, vUv2).rgb);
#ifdef SHADOWED
    baked *= 1.0 - 0.6 * (1.0 - lit);  // the key light is baked in there: darkened as a blob would
#endif
    light += baked;
#endif
    for (int i = 0; i < uPointCount; ++i) {
        vec3 toLight = uPointPositionRange[i].xyz - vView;
        float d2 = max(dot(toLight, toLight), 1e-8);
        float inv = inversesqrt(d2);
        float fade = max(1.0 - d2 * inv * uPointPositionRange[i].w, 0.0);  // none beyond the range
        light += uPointColor[i] * (fade * fade * max(dot(vNormal, toLight) * inv, 0.0));
    }
    color *= light;
#endif
#ifdef EMISSIVE
    color += uEmissive * DECODED(texture(uEmissiveTexture, vUv).rgb);
#endif
#ifdef CHEAP
    float f = vFog;
#else
    float f = clamp(length(vView) * uFog.x + uFog.y, 0.0, 1.0);
#endif
    color = mix(color, uFogColor, f);
    // Tone map: untouched up to the knee, then rolling off towards white; then encoded for the
    // screen by the square root, which stands in for sRGB's curve at a fraction of its cost.
    vec3 over = max(color - 0.8, 0.0);
    color = min(color, 0.8) + over / (1.0 + 5.0 * over);
    oColor = vec4(sqrt(color), base.a);
}
)";

// The shadow map's depth pass: where moving things are, seen from the key light.
inline constexpr const char* kShadowVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 9) in vec4 aJoints;
layout(location = 10) in vec4 aWeights;
uniform mat4 uLightViewProjection;
uniform mat4 uModel;
#ifdef SKINNED
uniform vec4 uJoints[192];
#endif
void main() {
#ifdef SKINNED
    mat3x4 skin = mat3x4(0.0);
    for (int k = 0; k < 4; ++k) {
        int j = int(aJoints[k]) * 3;
        skin += aWeights[k] * mat3x4(uJoints[j], uJoints[j + 1], uJoints[j + 2]);
    }
    vec4 world = vec4(vec4(aPosition, 1.0) * skin, 1.0);
#else
    vec4 world = uModel * vec4(aPosition, 1.0);
#endif
    gl_Position = uLightViewProjection * world;
}
)";

inline constexpr const char* kShadowFragment = R"(
void main() {}
)";

inline constexpr const char* kEffectVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
out vec3 vWorld;
out vec2 vUv;
out vec4 vColor;
void main() {
    vWorld = aPosition;
    vUv = aUv;
    vColor = aColor;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

inline constexpr const char* kEffectFragment = R"(
in vec3 vWorld;
in vec2 vUv;
in vec4 vColor;
uniform vec3 uCameraPosition;
uniform vec3 uFogColor;
uniform vec2 uFog; // fog = clamp(distance * x + y, 0, 1); both 0 when off
uniform sampler2D uTexture; // a sprite sheet, or a soft dot (lines read its solid centre)
uniform float uMultiply;    // 1 for decals: they multiply what is behind, fading to white
out vec4 oColor;
void main() {
    vec4 color = vColor * texture(uTexture, vUv);
    float f = clamp(length(vWorld - uCameraPosition) * uFog.x + uFog.y, 0.0, 1.0);
    vec4 blended = vec4(mix(color.rgb, uFogColor, f), color.a);
    vec4 multiplied = vec4(mix(vec3(1.0), color.rgb, color.a * (1.0 - f)), color.a);
    color = mix(blended, multiplied, uMultiply);
    if (color.a <= 0.0) discard;
    oColor = color;
}
)";

// The scaled 3D picture stretched over the screen: a quad of two triangles, its corners from the
// vertex number, and one plain texture fetch a pixel.
inline constexpr const char* kUpscaleVertex = R"(
out vec2 vUv;
void main() {
    int k = gl_VertexID > 2 ? gl_VertexID - 2 : gl_VertexID;  // corners 0 1 2, then 1 2 3
    vec2 corner = vec2(float(k & 1), float(k >> 1));
    vUv = corner;
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

inline constexpr const char* kUpscaleFragment = R"(
in vec2 vUv;
uniform sampler2D uScene;
out vec4 oColor;
void main() {
    oColor = texture(uScene, vUv);
}
)";

// The UI program comes in variants too: textured or plain colour, and shaped (rounded corners,
// radial fill, edges between pixels cut per pixel) or not. Both stages start with the version
// line, the variant's defines and this: where a direction lies going clockwise from straight up, in
// quarter turns (0 up, 1 right, 2 down, 3 left). It grows with the angle as atan does, at the price
// of one division, so the radial fill compares these instead of angles.
inline constexpr const char* kShapedDefine = "#define SHAPED 1\n";
inline constexpr const char* kUiCommon = R"(
float QuarterTurns(vec2 d) {
    float s = max(abs(d.x) + abs(d.y), 1e-20);
    float t = d.x / s, u = d.y / s;
    return d.x >= 0.0 ? (d.y > 0.0 ? t : 1.0 - u) : (d.y < 0.0 ? 2.0 - t : 3.0 + u);
}
)";

inline constexpr const char* kUiVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aLocal;
layout(location = 4) in vec2 aHalfSize;
layout(location = 5) in vec2 aShape; // corner radius, radial fill
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
out vec2 vLocal;
flat out vec2 vHalfSize;
flat out float vRadius;
flat out float vFillEdge;
void main() {
    vUv = aUv;
    vColor = aColor;
    vLocal = aLocal;
    vHalfSize = aHalfSize;
    vRadius = aShape.x;
#ifdef SHAPED
    // A radial fill shows the turn from straight up, clockwise, up to its fraction; above 1 all.
    float fill = aShape.y;
    vFillEdge = fill >= 1.0 ? 5.0 : (fill <= 0.0 ? -1.0 : QuarterTurns(vec2(sin(fill * 6.28318530718), cos(fill * 6.28318530718))));
#else
    vFillEdge = 5.0;
#endif
    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

inline constexpr const char* kUiFragment = R"(
in vec2 vUv;
in vec4 vColor;
in vec2 vLocal;
flat in vec2 vHalfSize;
flat in float vRadius;
flat in float vFillEdge;
uniform sampler2D uTexture;
out vec4 oColor;
void main() {
    vec4 color = vColor;
#ifdef TEXTURED
    color *= texture(uTexture, vUv);
#endif
#ifdef SHAPED
    float radius = min(vRadius, min(vHalfSize.x, vHalfSize.y));
    vec2 q = abs(vLocal) - (vHalfSize - vec2(radius));
    float distance = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - radius;
    color.a *= clamp(0.5 - distance, 0.0, 1.0);
    if (QuarterTurns(vLocal) > vFillEdge || color.a <= 0.0) discard;
#endif
    oColor = color;
}
)";

}  // namespace vq::shaders
