#pragma once
// A small lit scene with a UI panel, drawn by the screenshot test so a person can look at it.
#include "platform/render/Renderer.h"

namespace vq::demo {

/// An atlas made in memory: a round badge and a white bar.
SpriteAtlas MakeAtlas();
/// Submits and renders one whole frame (scene, weapon overlay, UI); the caller ends it.
void DrawFrame(Renderer& renderer, const SpriteAtlas& atlas, ParticleSystem& sparks);

}  // namespace vq::demo
