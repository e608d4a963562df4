#pragma once
// A push-messaging client that a test drives: it hands out the token and the messages it is
// told to, on its own thread like a real client, and records the topics it was asked for.
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "platform/outside/BackgroundWorker.h"
#include "platform/outside/PushClient.h"

namespace vq {

class ScriptedPushClient final : public PushClient {
public:
    ScriptedPushClient() : worker_("scripted push") {}

    void SetTokenHandler(TokenHandler handler) override;
    void SetMessageHandler(MessageHandler handler) override;
    void Start() override;
    void Subscribe(const std::string& topic, Done done = {}) override { ChangeTopic(topic, true, std::move(done)); }
    void Unsubscribe(const std::string& topic, Done done = {}) override { ChangeTopic(topic, false, std::move(done)); }
    void Acknowledge(std::int64_t id) override;

    // The script.
    void SetToken(std::string token);
    /// Raises the message handler with this message (dropped when it breaks PushLimits), but
    /// only once started and, for a topic message, while subscribed to its topic.
    void Deliver(PushMessage message);

    bool Started() const;
    std::set<std::string> Topics() const;
    /// The ids of the messages the game acknowledged, in order.
    std::vector<std::int64_t> Acknowledged() const;
    /// Blocks until everything raised so far has reached the handlers.
    void WaitIdle() { worker_.WaitIdle(); }

private:
    void ChangeTopic(const std::string& topic, bool subscribed, Done done);

    mutable std::mutex mutex_;
    TokenHandler tokenHandler_;
    MessageHandler messageHandler_;
    std::string token_ = "scripted-token";
    bool started_ = false;
    std::set<std::string> topics_;
    std::vector<std::int64_t> acknowledged_;
    BackgroundWorker worker_;
};

}  // namespace vq
