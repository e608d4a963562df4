/*
 * Loads scenes in two halves: a std::async thread reads and parses the JSON, then Poll swaps the
 * world over to it on the calling thread. Requests wait in one shared queue in the order they were
 * made, and a call to Poll activates at most one. The halves hand over through an atomic flag and
 * a future; the queue and the listener lists have no lock, so the public functions belong on one
 * thread.
 */
#include "platform/scene/SceneManager.h"

#include <atomic>
#include <future>
#include <optional>
#include <vector>

#include "platform/core/Log.h"
#include "platform/resources/ModelAsset.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Templates.h"
#include "platform/scene/World.h"

namespace vq {

struct SceneLoad::State {
    std::string name;
    std::future<std::shared_ptr<const Json>> reading;
    std::shared_ptr<const Json> document;
    // Shared apart from the State: a reader owning the last State would destroy the future on its
    // own thread, and that destructor waits for the same thread to finish.
    std::shared_ptr<std::atomic<bool>> readDone = std::make_shared<std::atomic<bool>>(false);
    bool active = false;
    bool failed = false;
};

float SceneLoad::progress() const {
    if (state_->active) return 1.0f;
    // A failed load stays at 0.9 too, so waiting code should test isDone() rather than wait for 1.
    return *state_->readDone ? 0.9f : 0.45f;
}
bool SceneLoad::isDone() const { return state_->active || state_->failed; }
bool SceneLoad::failed() const { return state_->failed; }

namespace {

struct Loads {
    std::vector<std::shared_ptr<SceneLoad>> pending;
    std::vector<SceneManager::Listener> activated;
    std::vector<std::function<void()>> unloading;
    std::string activeName;
    // Keeps the settings that activeSceneSettings() refers to alive; the next activation replaces
    // it, so that reference is not for keeping.
    std::shared_ptr<const Json> activeDocument;
    bool waitForReads = false;
};

Loads& L() {
    static Loads loads;
    return loads;
}

std::shared_ptr<const Json> ReadScene(const std::string& name) {
    auto text = resources::LoadText("scenes/" + name);
    if (!text) return nullptr;
    auto json = Json::Parse(*text);
    if (!json || !json->IsObject()) {
        log::Error("scene " + name + " is not a valid JSON object");
        return nullptr;
    }
    // An empty scene would leave the player nowhere: it is as broken as one that does not parse.
    if (!(*json)["objects"].IsArray() || (*json)["objects"].Size() == 0) {
        log::Error("scene " + name + " holds no objects");
        return nullptr;
    }
    ModelAssets::ReadAheadFor(*json);  // the models it places, read while the scene waits
    return std::make_shared<const Json>(std::move(*json));
}

// The order matters: unloading listeners run while the old objects still exist, and the name and
// document change before Build so that Awake already sees the new scene's settings.
void Activate(SceneLoad::State& s) {
    Loads& l = L();
    for (auto& f : l.unloading) f();
    World& world = World::Main();
    world.ClearScene();
    Templates::ClearCache();
    l.activeName = s.name;
    l.activeDocument = s.document;
    Templates::Build(world, s.document, (*s.document)["objects"].AsArray(), nullptr);
    s.active = true;
    log::Info("scene " + s.name + " loaded");
    for (auto& f : l.activated) f(s.name, (*s.document)["settings"]);
}

}  // namespace

std::shared_ptr<SceneLoad> SceneManager::LoadSceneAsync(std::string_view name) {
    auto op = std::make_shared<SceneLoad>();
    op->state_ = std::make_shared<SceneLoad::State>();
    auto state = op->state_;
    state->name = std::string(name);
    // The reader holds only what it needs, never the state that holds its future.
    state->reading = std::async(std::launch::async, [name = state->name, done = state->readDone] {
        auto doc = ReadScene(name);
        *done = true;
        return doc;
    });
    // The queue holds the operation, so a caller may drop the pointer, as LoadScene does.
    L().pending.push_back(op);
    return op;
}

void SceneManager::LoadScene(std::string_view name) { LoadSceneAsync(name); }

const std::string& SceneManager::activeSceneName() { return L().activeName; }

const Json& SceneManager::activeSceneSettings() {
    static const Json none;
    return L().activeDocument ? (*L().activeDocument)["settings"] : none;
}

void SceneManager::AddSceneActivatedListener(Listener listener) { L().activated.push_back(std::move(listener)); }
void SceneManager::AddSceneUnloadingListener(std::function<void()> listener) { L().unloading.push_back(std::move(listener)); }

void SceneManager::Poll() {
    Loads& l = L();
    // Activate in request order; one scene per frame.
    for (std::size_t i = 0; i < l.pending.size(); ++i) {
        // This copy keeps `s` alive after the erase below removes the queue's own pointer.
        auto op = l.pending[i];
        auto& s = *op->state_;
        if (l.waitForReads && s.reading.valid()) s.reading.wait();
        // Stops rather than skips: a later scene that finished reading first must not overtake
        // this one.
        if (!*s.readDone) break;
        // get() works once per future, so the document is stored for the polls that may pass
        // before activation is allowed.
        if (!s.document && s.reading.valid()) s.document = s.reading.get();
        if (!s.document) {
            s.failed = true;
            log::Error("scene " + s.name + " could not be loaded; staying in " + (l.activeName.empty() ? "no scene" : l.activeName));
            l.pending.erase(l.pending.begin() + static_cast<long>(i));
            // At i = 0 this wraps round, and the loop's ++i brings it back to 0.
            --i;
            continue;
        }
        if (!op->allowSceneActivation) break;
        // Leaves the queue before Activate, whose callbacks may request further scenes and so
        // change `pending`.
        l.pending.erase(l.pending.begin() + static_cast<long>(i));
        Activate(s);
        break;
    }
}

void SceneManager::SetWaitForReads(bool wait) { L().waitForReads = wait; }

void SceneManager::Shutdown() {
    for (auto& op : L().pending)
        if (op->state_->reading.valid()) op->state_->reading.wait();
    L().pending.clear();
}

}  // namespace vq
