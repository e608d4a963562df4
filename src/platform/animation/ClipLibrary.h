#pragma once
// One shared clip per authored clip: per resource path for clip files (assets/anim/<name>.json)
// and models' clips ("models/demo/humanoid.glb#Walk": shared by every model with those node names),
// per authored description for clips written inline in a template, a scene or a controller.
// Every object that plays a clip holds the same object, so its events are the same for all.
#include <memory>
#include <string>
#include <string_view>

#include "platform/animation/AnimationClip.h"
#include "platform/json/Json.h"

namespace vq {

class ClipLibrary {
public:
    /// The clip in the file at `resourcePath`, loaded on first use; null, with an error in the
    /// log, when it is missing or broken.
    static std::shared_ptr<AnimationClip> Load(std::string_view resourcePath);
    /// The clip an authored field names: a resource path, or an inline clip description that
    /// lives in `document` (shared for as long as that document lives; unshared without one).
    /// Null, with an error in the log naming `owner`, when it is missing or broken.
    static std::shared_ptr<AnimationClip> FromField(const Json& field, const std::shared_ptr<const Json>& document,
                                                    std::string_view defaultName, std::string_view owner);
    /// Forgets every cached clip (tests, content reloads).
    static void Clear();
};

}  // namespace vq
