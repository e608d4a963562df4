#pragma once
// GLSL 3.30 sources of the renderer's three programs: lit meshes, effects (lines, particles), UI.

namespace vq::shaders {

inline constexpr const char* kMeshVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aModel0;
layout(location = 3) in vec4 aModel1;
layout(location = 4) in vec4 aModel2;
layout(location = 5) in vec4 aModel3;
layout(location = 6) in vec4 aColor;
uniform mat4 uViewProjection;
out vec3 vWorld;
out vec2 vUv;
out vec4 vColor;
void main() {
    vec4 world = mat4(aModel0, aModel1, aModel2, aModel3) * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vUv = aUv;
    vColor = aColor;
    gl_Position = uViewProjection * world;
}
)";

inline constexpr const char* kMeshFragment = R"(#version 330 core
in vec3 vWorld;
in vec2 vUv;
in vec4 vColor;
uniform vec3 uCameraPosition;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform int uPointCount;
uniform vec4 uPointPositionRange[4];
uniform vec3 uPointColor[4];
uniform vec3 uFogColor;
uniform vec3 uFog; // start, end, on
uniform int uUnlit;
uniform int uTextured;
uniform sampler2D uTexture;
out vec4 oColor;
void main() {
    vec4 base = vColor;
    if (uTextured == 1) base *= texture(uTexture, vUv);
    vec3 color = base.rgb;
    if (uUnlit == 0) {
        // The face's own normal: every triangle is lit flat.
        vec3 n = normalize(cross(dFdy(vWorld), dFdx(vWorld)));
        vec3 light = mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5);
        light += uSunColor * max(dot(n, -uSunDirection), 0.0);
        for (int i = 0; i < uPointCount; ++i) {
            vec3 toLight = uPointPositionRange[i].xyz - vWorld;
            float d2 = dot(toLight, toLight);
            float w = uPointPositionRange[i].w;
            if (d2 * w * w >= 1.0) continue;  // out of range: most pixels skip the work
            float inv = inversesqrt(max(d2, 1e-8));
            float fade = 1.0 - d2 * inv * w;
            light += uPointColor[i] * (fade * fade * max(dot(n, toLight) * inv, 0.0));
        }
        color *= light;
    }
    if (uFog.z > 0.5) {
        float f = clamp((length(vWorld - uCameraPosition) - uFog.x) / max(uFog.y - uFog.x, 1e-4), 0.0, 1.0);
        color = mix(color, uFogColor, f);
    }
    oColor = vec4(color, base.a);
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
uniform vec3 uFog;
out vec4 oColor;
void main() {
    // Particles are soft discs; lines carry the centre uv and stay solid.
    float edge = clamp((1.0 - length(vUv * 2.0 - 1.0)) * 3.0, 0.0, 1.0);
    vec4 color = vec4(vColor.rgb, vColor.a * edge);
    if (uFog.z > 0.5) {
        float f = clamp((length(vWorld - uCameraPosition) - uFog.x) / max(uFog.y - uFog.x, 1e-4), 0.0, 1.0);
        color.rgb = mix(color.rgb, uFogColor, f);
    }
    if (color.a <= 0.0) discard;
    oColor = color;
}
)";

inline constexpr const char* kUiVertex = R"(#version 330 core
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
out vec2 vHalfSize;
out vec2 vShape;
void main() {
    vUv = aUv;
    vColor = aColor;
    vLocal = aLocal;
    vHalfSize = aHalfSize;
    vShape = aShape;
    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

inline constexpr const char* kUiFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
in vec2 vLocal;
in vec2 vHalfSize;
in vec2 vShape;
uniform sampler2D uTexture;
out vec4 oColor;
void main() {
    vec4 color = vColor * texture(uTexture, vUv);
    float radius = min(vShape.x, min(vHalfSize.x, vHalfSize.y));
    vec2 q = abs(vLocal) - (vHalfSize - vec2(radius));
    float distance = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - radius;
    color.a *= clamp(0.5 - distance, 0.0, 1.0);
    if (vShape.y <= 1.0) {
        float turn = atan(vLocal.x, vLocal.y) / 6.28318530718;
        if (turn < 0.0) turn += 1.0;
        if (turn > vShape.y) discard;
    }
    if (color.a <= 0.0) discard;
    oColor = color;
}
)";

}  // namespace vq::shaders
