#pragma once
// The sprite sheet an effect component names in its fields:
//   "texture": "6_Effect_Prefab/Textures/blood", "frames": [columns, rows],
//   "firstFrame": 0, "frameCount": 8
// (the whole grid when no run is given). A sheet that cannot be read is logged with its file's
// name and the effect draws soft dots or plain squares instead.
#include "platform/render/SpriteSheet.h"

namespace vq {

class Json;

SpriteSheet LoadSpriteSheet(const Json& fields);

}  // namespace vq
