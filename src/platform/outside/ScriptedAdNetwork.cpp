/*
 * Lets a test act as the advertising network. Load records a request and clears the loaded flag of
 * its kind, AnswerLoad settles such a request, and Show needs the flag that a filled answer sets.
 * A shown advertisement stays in showing_ until a Player method ends it through EndShowing. Events
 * leave through channel_.
 */
#include "platform/outside/ScriptedAdNetwork.h"

#include <algorithm>

namespace vq {

void ScriptedAdNetwork::Initialize(const std::string& appId, std::function<void()> done) {
    {
        std::lock_guard lock(mutex_);
        appId_ = appId;
    }
    if (done) channel_.Run(std::move(done));
}

void ScriptedAdNetwork::Load(AdKind kind, const std::string& unitId) {
    std::lock_guard lock(mutex_);
    requests_.push_back({kind, unitId});
    unanswered_.push_back({kind, unitId});
    // A new request makes the kind count as not loaded until a filled answer has come through.
    LoadedFlag(kind) = false;
}

bool ScriptedAdNetwork::IsLoaded(AdKind kind) const {
    std::lock_guard lock(mutex_);
    return loaded_[kind == AdKind::Rewarded ? 1 : 0];
}

bool ScriptedAdNetwork::Show(AdKind kind) {
    {
        std::lock_guard lock(mutex_);
        // One advertisement at a time, whatever its kind. Showing uses up the loaded one, so the
        // next Show of that kind needs another Load and answer.
        if (showing_ || !LoadedFlag(kind)) return false;
        LoadedFlag(kind) = false;
        ++shows_;
    }
    showing_ = ShowingAd{kind, 1, 1, kind == AdKind::Rewarded, false};
    channel_.Raise({kind, AdEventType::Opened, ""});
    if (kind == AdKind::Rewarded) channel_.Raise({kind, AdEventType::Started, ""});
    return true;
}

bool ScriptedAdNetwork::AnswerLoad(AdKind kind, bool filled, const std::string& failure) {
    std::lock_guard lock(mutex_);
    auto it = std::ranges::find(unanswered_, kind, &LoadRequest::kind);
    if (it == unanswered_.end()) return false;
    unanswered_.erase(it);
    // The flag changes in the callback given to the channel, not here. The callback takes mutex_,
    // which this call still holds, so it has to run on another thread.
    channel_.Raise({kind, filled ? AdEventType::Loaded : AdEventType::FailedToLoad, filled ? "" : failure}, {},
                   [this, kind, filled] {
                       std::lock_guard lock(mutex_);
                       LoadedFlag(kind) = filled;
                   });
    return true;
}

bool ScriptedAdNetwork::EndShowing(std::vector<AdEventType> events) {
    if (!showing_) return false;
    const AdKind kind = showing_->kind;
    showing_.reset();
    for (AdEventType type : events) {
        // Only a rewarded advertisement pays out: for another kind, PlayerWatchesToEnd raises
        // Closed alone.
        if (type == AdEventType::Rewarded && kind != AdKind::Rewarded) continue;
        channel_.Raise({kind, type, ""});
    }
    return true;
}

bool ScriptedAdNetwork::PlayerWatchesToEnd() { return EndShowing({AdEventType::Rewarded, AdEventType::Closed}); }
bool ScriptedAdNetwork::PlayerClosesEarly() { return EndShowing({AdEventType::Closed}); }
bool ScriptedAdNetwork::PlayerLeavesApplication() {
    return EndShowing({AdEventType::LeftApplication, AdEventType::Closed});
}

std::string ScriptedAdNetwork::AppId() const {
    std::lock_guard lock(mutex_);
    return appId_;
}

std::vector<ScriptedAdNetwork::LoadRequest> ScriptedAdNetwork::LoadRequests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

int ScriptedAdNetwork::ShowCount() const {
    std::lock_guard lock(mutex_);
    return shows_;
}

}  // namespace vq
