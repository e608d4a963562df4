#pragma once
// GLSL 3.30 sources of the renderer's three programs: lit meshes, effects (lines, particles), UI.
// Software rasterisers run both sides of every branch for every pixel: per-pixel code stays short
// and branch-free, and what is the same over a face or a quad comes from the vertex stage (flat).

namespace vq::shaders {

// The mesh program comes in variants (lit or not, textured or not); per pixel only point lights
// and fog remain, as the face's normal, ambient and sun are the same all over a flat face.
inline constexpr const char* kMeshVersion = "#version 330 core\n";
inline constexpr const char* kLitDefine = "#define LIT 1\n";
inline constexpr const char* kTexturedDefine = "#define TEXTURED 1\n";

inline constexpr const char* kMeshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aModel0;
layout(location = 3) in vec4 aModel1;
layout(location = 4) in vec4 aModel2;
layout(location = 5) in vec4 aModel3;
layout(location = 6) in vec4 aColor;
layout(location = 7) in vec3 aNormal; // the face's, in the mesh's own space
uniform mat4 uViewProjection;
uniform vec3 uCameraPosition;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
out vec3 vView; // from the camera to the point, in world axes
out vec2 vUv;
flat out vec4 vColor;
flat out vec3 vNormal;
flat out vec3 vLight;
void main() {
    mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
    vec4 world = model * vec4(aPosition, 1.0);
    vView = world.xyz - uCameraPosition;
    vUv = aUv;
    vColor = aColor;
#ifdef LIT
    // The cofactors of the model turn normals right under any scale; a face is lit on the side
    // the camera sees, mirrored models included.
    mat3 m = mat3(model);
    vec3 n = normalize(mat3(cross(m[1], m[2]), cross(m[2], m[0]), cross(m[0], m[1])) * aNormal);
    if (dot(n, vView) > 0.0) n = -n;
    vNormal = n;
    vLight = mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5) + uSunColor * max(dot(n, -uSunDirection), 0.0);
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
flat in vec4 vColor;
flat in vec3 vNormal;
flat in vec3 vLight;
uniform int uPointCount;
uniform vec4 uPointPositionRange[4]; // xyz from the camera, 1 / range
uniform vec3 uPointColor[4];
uniform vec3 uFogColor;
uniform vec2 uFog; // fog = clamp(distance * x + y, 0, 1); both 0 when off
uniform sampler2D uTexture;
out vec4 oColor;
void main() {
    vec4 base = vColor;
#ifdef TEXTURED
    base *= texture(uTexture, vUv);
#endif
    vec3 color = base.rgb;
#ifdef LIT
    vec3 light = vLight;
    for (int i = 0; i < uPointCount; ++i) {
        vec3 toLight = uPointPositionRange[i].xyz - vView;
        float d2 = max(dot(toLight, toLight), 1e-8);
        float inv = inversesqrt(d2);
        float fade = max(1.0 - d2 * inv * uPointPositionRange[i].w, 0.0);  // none beyond the range
        light += uPointColor[i] * (fade * fade * max(dot(vNormal, toLight) * inv, 0.0));
    }
    color *= light;
#endif
    float f = clamp(length(vView) * uFog.x + uFog.y, 0.0, 1.0);
    oColor = vec4(mix(color, uFogColor, f), base.a);
}
)";

inline constexpr const char* kEffectVertex = R"(#version 330 core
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

inline constexpr const char* kEffectFragment = R"(#version 330 core
in vec3 vWorld;
in vec2 vUv;
in vec4 vColor;
uniform vec3 uCameraPosition;
uniform vec3 uFogColor;
uniform vec2 uFog; // fog = clamp(distance * x + y, 0, 1); both 0 when off
out vec4 oColor;
void main() {
    // Particles are soft discs; lines carry the centre uv and stay solid.
    float edge = clamp((1.0 - length(vUv * 2.0 - 1.0)) * 3.0, 0.0, 1.0);
    vec4 color = vec4(vColor.rgb, vColor.a * edge);
    float f = clamp(length(vWorld - uCameraPosition) * uFog.x + uFog.y, 0.0, 1.0);
    color.rgb = mix(color.rgb, uFogColor, f);
    if (color.a <= 0.0) discard;
    oColor = color;
}
)";

// The UI program comes in variants too: textured or plain colour, and shaped (rounded corners,
// radial fill, edges between pixels cut per pixel) or not. Both stages start with the version,
// the variant's defines and this: where a direction lies going clockwise from straight up, in
// quarter turns (0 up, 1 right, 2 down, 3 left). It grows with the angle as atan does, at the price
// of one division, so the radial fill compares these instead of angles.
inline constexpr const char* kUiVersion = "#version 330 core\n";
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
