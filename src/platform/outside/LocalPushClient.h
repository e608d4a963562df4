#pragma once
// The push-messaging client of a desktop build. It registers the profile as an installation of
// the machine's local push service (PushInbox), keeps its topics there, and polls the inbox on
// a background thread, raising the message handler there once for every message addressed to
// it. `vantorquill push` (RunPushCommand) is the sender. A message over the limits or not
// made of text is dropped with a warning in the log.
#include <chrono>
#include <memory>
#include <mutex>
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

    /// Blocks until the requests made so far have been carried out (tests).
    void WaitIdle() { worker_.WaitIdle(); }

private:
    void ChangeTopic(const std::string& topic, bool subscribed, Done done);
    /// Worker thread only: the inbox, opened on first use (nullptr when it cannot be).
    PushInbox* Inbox();
    void Poll();

    Options options_;
    std::mutex mutex_;
    TokenHandler tokenHandler_;
    MessageHandler messageHandler_;
    std::unique_ptr<PushInbox> inbox_;
    bool opened_ = false;
    bool started_ = false;
    BackgroundWorker worker_;  // last: stops before the inbox closes
};

}  // namespace vq
