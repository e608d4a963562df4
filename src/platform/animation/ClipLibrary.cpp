/*
 * Hands out shared clips from two caches, one keyed by resource path and one by the address of an
 * inline description. FromField is the way in for authored fields: strings go on to Load, anything
 * else is parsed in place. Path entries last until Clear, while inline entries count only as long
 * as their document lives.
 */
#include "platform/animation/ClipLibrary.h"

#include <map>

#include "platform/animation/LogLine.h"
#include "platform/core/Log.h"
#include "platform/resources/ModelAsset.h"
#include "platform/resources/Resources.h"

namespace vq {
namespace {

// The weak_ptr does not keep the document alive; it only tells whether the address used as key
// still means the same description.
struct InlineEntry {
    std::weak_ptr<const Json> document;
    std::shared_ptr<AnimationClip> clip;
};

struct Caches {
    // A broken file stays cached as null, so that each later copy does not read and report it again.
    std::map<std::string, std::shared_ptr<AnimationClip>, std::less<>> files;
    std::map<const Json*, InlineEntry> inlined;
};

Caches& Cache() {
    static Caches caches;
    return caches;
}

std::string LastPart(std::string_view path) {
    auto slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

}  // namespace

std::shared_ptr<AnimationClip> ClipLibrary::Load(std::string_view resourcePath) {
    auto& files = Cache().files;
    if (auto it = files.find(resourcePath); it != files.end()) return it->second;
    std::shared_ptr<AnimationClip> clip;
    // "models/demo/humanoid.glb#Walk" splits at the first '#' into the model path and the clip
    // name "Walk".
    if (auto hash = resourcePath.find('#'); hash != std::string_view::npos) {
        std::string_view model = resourcePath.substr(0, hash), name = resourcePath.substr(hash + 1);
        if (auto asset = ModelAssets::Load(model)) {
            clip = asset->FindClip(name);
            if (!clip) log::Error("model " + std::string(model) + " has no clip \"" + std::string(name) + "\"");
        }
    } else if (auto text = resources::LoadText(resourcePath)) {
        // This text stands when Json::Parse fails, since AnimationClip::Parse is then never
        // called.
        std::string error = "it is not valid JSON";
        if (auto json = Json::Parse(*text)) clip = AnimationClip::Parse(*json, LastPart(resourcePath), error);
        if (!clip) log::Error("animation clip " + std::string(resourcePath) + " is broken: " + error);
    }
    files.emplace(std::string(resourcePath), clip);
    return clip;
}

std::shared_ptr<AnimationClip> ClipLibrary::FromField(const Json& field, const std::shared_ptr<const Json>& document,
                                                      std::string_view defaultName, std::string_view owner) {
    if (field.IsString()) {
        auto clip = Load(field.AsString());
        if (!clip) log::Error(LogLine(owner, "has no clip \"" + field.AsString() + "\""));
        return clip;
    }
    auto& inlined = Cache().inlined;
    if (document) {
        auto it = inlined.find(&field);
        // Once a document is gone, a new one may occupy the same address, so an expired entry must
        // not be returned.
        if (it != inlined.end() && !it->second.document.expired()) return it->second.clip;
    }
    std::string error;
    auto clip = AnimationClip::Parse(field, defaultName, error);
    if (!clip) {
        log::Error(LogLine(owner, "clip \"" + std::string(defaultName) + "\" is broken: " + error));
        // Broken inline clips are not cached, so each further call parses and reports them again.
        return nullptr;
    }
    if (document) {
        // Expired entries are dropped at each insertion, which keeps the map from growing as
        // documents come and go.
        std::erase_if(inlined, [](const auto& entry) { return entry.second.document.expired(); });
        inlined[&field] = {document, clip};
    }
    return clip;
}

void ClipLibrary::Clear() {
    Cache().files.clear();
    Cache().inlined.clear();
}

}  // namespace vq
