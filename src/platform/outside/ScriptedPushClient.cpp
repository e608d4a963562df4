/*
 * Plays the push service for a test. Start reports the token, Deliver passes on messages that fit
 * the current subscriptions, and ChangeTopic serves both Subscribe and Unsubscribe. Handlers are
 * copied under mutex_ and called from worker_, so a handler can call this client without finding
 * the lock held by its own caller.
 */
#include "platform/outside/ScriptedPushClient.h"

#include "platform/core/Log.h"

namespace vq {

void ScriptedPushClient::SetTokenHandler(TokenHandler handler) {
    std::lock_guard lock(mutex_);
    tokenHandler_ = std::move(handler);
}

void ScriptedPushClient::SetMessageHandler(MessageHandler handler) {
    std::lock_guard lock(mutex_);
    messageHandler_ = std::move(handler);
}

void ScriptedPushClient::Start() {
    std::lock_guard lock(mutex_);
    started_ = true;
    // Handler and token are those of this moment: set both before Start, since setting either one
    // later raises nothing by itself.
    worker_.Post([handler = tokenHandler_, token = token_] {
        if (handler) handler(token);
    });
}

void ScriptedPushClient::SetToken(std::string token) {
    std::lock_guard lock(mutex_);
    token_ = std::move(token);
}

void ScriptedPushClient::Deliver(PushMessage message) {
    std::lock_guard lock(mutex_);
    // A message without a topic needs only a started client.
    if (!started_ || (!message.topic.empty() && !topics_.contains(message.topic))) return;
    if (auto problem = PushDataProblem(message.data); !problem.empty()) {
        log::Warning("push: dropped message " + std::to_string(message.id) + ": " + problem);
        return;
    }
    worker_.Post([handler = messageHandler_, message = std::move(message)] {
        if (handler) handler(message);
    });
}

void ScriptedPushClient::ChangeTopic(const std::string& topic, bool subscribed, Done done) {
    std::lock_guard lock(mutex_);
    // A bad name leaves topics_ as it was and reports false; subscribing twice, or leaving a topic
    // never joined, still reports true.
    const bool ok = IsPushTopicName(topic);
    if (ok && subscribed) topics_.insert(topic);
    if (ok && !subscribed) topics_.erase(topic);
    if (done) worker_.Post([done = std::move(done), ok] { done(ok); });
}

void ScriptedPushClient::Acknowledge(std::int64_t id) {
    std::lock_guard lock(mutex_);
    acknowledged_.push_back(id);
}

std::vector<std::int64_t> ScriptedPushClient::Acknowledged() const {
    std::lock_guard lock(mutex_);
    return acknowledged_;
}

bool ScriptedPushClient::Started() const {
    std::lock_guard lock(mutex_);
    return started_;
}

std::set<std::string> ScriptedPushClient::Topics() const {
    std::lock_guard lock(mutex_);
    return topics_;
}

}  // namespace vq
