/*
 * Builds shared, read-only controller definitions from JSON and keeps those loaded from files in a
 * map by path. Load reads the text and passes the parsed document to Parse, which can also be
 * called directly for a description that has no file; such a result is not cached. Parse works in
 * a fixed order: parameters, then states, then the default state, because each step looks things
 * up in what the earlier ones stored.
 */
#include "platform/animation/AnimatorController.h"

#include <algorithm>
#include <map>

#include "platform/animation/Animator.h"
#include "platform/animation/ClipLibrary.h"
#include "platform/animation/LogLine.h"
#include "platform/core/Log.h"
#include "platform/resources/Resources.h"

namespace vq {
namespace {

// The transparent std::less<> lets Load search with a string_view without building a std::string
// first.
std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>>& Cache() {
    static std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>> cache;
    return cache;
}

// Any other type name, misspelt ones included, reads as a float.
AnimatorParameterType ParameterType(const std::string& name) {
    if (name == "int") return AnimatorParameterType::Int;
    if (name == "bool") return AnimatorParameterType::Bool;
    return AnimatorParameterType::Float;
}

}  // namespace

std::shared_ptr<const AnimatorController> AnimatorController::Load(std::string_view resourcePath) {
    auto& cache = Cache();
    if (auto it = cache.find(resourcePath); it != cache.end()) return it->second;
    std::shared_ptr<const AnimatorController> controller;
    if (auto text = resources::LoadText(resourcePath)) {
        if (auto json = Json::Parse(*text)) {
            // The document stays alive with the cache entry, so its inline clips stay shared.
            auto document = std::make_shared<const Json>(std::move(*json));
            controller = Parse(*document, document, resourcePath);
        } else {
            log::Error("animator controller " + std::string(resourcePath) + " is not valid JSON");
        }
    }
    // A null result is cached too, so a missing or broken file is not read and reported again
    // until ClearCache.
    cache.emplace(std::string(resourcePath), controller);
    return controller;
}

std::shared_ptr<const AnimatorController> AnimatorController::Parse(const Json& json, const std::shared_ptr<const Json>& document,
                                                                    std::string_view owner) {
    auto controller = std::make_shared<AnimatorController>();
    for (const Json& p : json["parameters"].AsArray()) {
        std::string name = p.Get("name", "");
        if (name.empty()) continue;
        controller->parameters_.push_back({name, Animator::StringToHash(name), ParameterType(p.Get("type", "float")), p["value"].AsDouble(0)});
    }
    for (const Json& s : json["states"].AsArray()) {
        State state;
        state.name = s.Get("name", "");
        if (state.name.empty()) {
            log::Error(LogLine(owner, "an animator state has no name; skipped"));
            continue;
        }
        state.hash = Animator::StringToHash(state.name);
        // A state whose clip fails to load is still kept, with a null clip, so its name can be
        // found.
        if (const Json* clip = s.Find("clip")) state.clip = ClipLibrary::FromField(*clip, document, state.name, owner);
        state.speed = s.Get("speed", 1.0f);
        if (std::string parameter = s.Get("speedParameter", ""); !parameter.empty()) {
            state.speedParameter = Animator::StringToHash(parameter);
            controller->DeclareSpeedParameter(parameter);
        }
        state.loop = s.Get("loop", state.clip && state.clip->loop());
        state.behaviours = s["behaviours"];
        // Compared by pointer: two states naming the same clip file get one object from
        // ClipLibrary, so it is listed once.
        if (state.clip && std::find(controller->clips_.begin(), controller->clips_.end(), state.clip) == controller->clips_.end())
            controller->clips_.push_back(state.clip);
        controller->states_.push_back(std::move(state));
    }
    if (controller->states_.empty()) {
        log::Error(LogLine(owner, "the animator controller has no states"));
        return nullptr;
    }
    if (std::string first = json.Get("defaultState", ""); !first.empty()) {
        int index = controller->FindState(Animator::StringToHash(first));
        // On a miss defaultState_ keeps its initial 0, the first state that was not skipped.
        if (index < 0) log::Warning(LogLine(owner, "no default state \"" + first + "\"; the first state is used"));
        else controller->defaultState_ = index;
    }
    return controller;
}

// Matches by hash alone, so an authored "Ani_Speed" keeps its own type and value, and a second
// state naming an undeclared parameter finds the one added for the first.
void AnimatorController::DeclareSpeedParameter(const std::string& name) {
    int hash = Animator::StringToHash(name);
    for (const auto& p : parameters_)
        if (p.hash == hash) return;
    // A speed factor nobody declared starts at 1, so that the state plays at its own speed.
    parameters_.push_back({name, hash, AnimatorParameterType::Float, 1.0});
}

// Controllers already handed out live on through their shared_ptr; the next Load of the same path
// builds a separate object.
void AnimatorController::ClearCache() { Cache().clear(); }

// When two states share a name, the earlier one is found.
int AnimatorController::FindState(int hash) const {
    for (std::size_t i = 0; i < states_.size(); ++i)
        if (states_[i].hash == hash) return static_cast<int>(i);
    return -1;
}

}  // namespace vq
