#pragma once
// The push-messaging client of a desktop build. It registers the profile as an installation of
// its local push service (PushInbox), keeps its topics there, and polls the inbox on a
// background thread, raising the message handler there once a run for every message addressed
// to it. A message leaves the inbox when the game acknowledges it. `vantorquill push`
// (RunPushCommand) is the sender. A message over the limits or not made of text is dropped
// with a warning in the log.
#include <chrono>
#include <memory>
#include <mutex>
#include <set>
#include <string>

#include "platform/outside/BackgroundWorker.h"
#include "platform/outside/PushClient.h"

namespace vq {

class PushInbox;

class LocalPushClient final : public PushClient {
public:
    struct Options {
        std::string inboxPath;             ///< empty: PushInbox::DefaultPath()
        std::string installation;          ///< empty: the profile folder in use
        std::chrono::milliseconds pollInterval{0};  ///< 0: the setting "push.poll_ms" (1000)
    };

    LocalPushClient() : LocalPushClient(Options{}) {}
    explicit LocalPushClient(Options options);
    ~LocalPushClient() override;

    void SetTokenHandler(TokenHandler handler) override;
    void SetMessageHandler(MessageHandler handler) override;
    void Start() override;
    void Subscribe(const std::string& topic, Done done = {}) override { ChangeTopic(topic, true, std::move(done)); }
    void Unsubscribe(const std::string& topic, Done done = {}) override { ChangeTopic(topic, false, std::move(done)); }
    void Acknowledge(std::int64_t id) override;

    /// Blocks until the requests made so far have been carried out (tests).
    void WaitIdle() { worker_.WaitIdle(); }

private:
    void ChangeTopic(const std::string& topic, bool subscribed, Done done);
    /// Worker thread only: the inbox, opened on first use (nullptr when it cannot be).
    PushInbox* Inbox();
    void Poll();
    /// Worker thread only: takes the acknowledged messages out of the inbox; one that cannot
    /// be taken out yet is tried again at the next poll.
    void RemoveAcknowledged();

    Options options_;
    std::mutex mutex_;
    TokenHandler tokenHandler_;
    MessageHandler messageHandler_;
    std::unique_ptr<PushInbox> inbox_;
    std::set<std::int64_t> handedOut_;     // worker thread: raised in this run
    std::set<std::int64_t> acknowledged_;  // worker thread: still to be taken out
    bool opened_ = false;
    bool started_ = false;
    BackgroundWorker worker_;  // last: stops before the inbox closes
};

}  // namespace vq
