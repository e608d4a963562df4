/*
 * Runs the push client as a chain of jobs on one worker thread: Start registers the installation,
 * reports the token and makes the first poll, and each poll queues the next. One set holds back
 * messages already raised, another keeps ids whose removal has yet to succeed. Those sets and the
 * inbox belong to the worker and go unlocked; the mutex guards the two handlers, which are set
 * from outside it.
 */
#include "platform/outside/LocalPushClient.h"

#include <filesystem>

#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/outside/PushInbox.h"
#include "platform/prefs/ProfileFolder.h"

namespace vq {
namespace {

// Resolves the folder so that different spellings of one path name the same installation and find
// the same token and messages. On an error the path serves as given.
std::string InstallationOf(const std::string& folder) {
    std::error_code ec;
    auto absolute = std::filesystem::weakly_canonical(folder, ec);
    return ec ? folder : absolute.string();
}

}  // namespace

LocalPushClient::LocalPushClient(Options options) : options_(std::move(options)), worker_("push") {
    if (options_.inboxPath.empty()) options_.inboxPath = PushInbox::DefaultPath();
    if (options_.installation.empty()) options_.installation = InstallationOf(profile::Folder());
    if (options_.pollInterval.count() <= 0) {
        // The floor of 10 ms keeps a setting of 0 or less from making the polls spin.
        options_.pollInterval = std::chrono::milliseconds(std::max(10, settings::GetInt("push.poll_ms", 1000)));
    }
}

// Acknowledgements already posted are carried out before the worker stops, so a message
// whose gifts were stored is not handed out again at the next start.
LocalPushClient::~LocalPushClient() { worker_.WaitIdle(); }

void LocalPushClient::SetTokenHandler(TokenHandler handler) {
    std::lock_guard lock(mutex_);
    tokenHandler_ = std::move(handler);
}

void LocalPushClient::SetMessageHandler(MessageHandler handler) {
    std::lock_guard lock(mutex_);
    messageHandler_ = std::move(handler);
}

PushInbox* LocalPushClient::Inbox() {
    if (!opened_) {
        opened_ = true;
        inbox_ = PushInbox::Open(options_.inboxPath);
        if (!inbox_) log::Warning("push: no messages this run: the inbox " + options_.inboxPath + " cannot be used");
    }
    return inbox_.get();
}

void LocalPushClient::Start() {
    if (started_) return;
    started_ = true;
    worker_.Post([this] {
        auto* inbox = Inbox();
        // Without an inbox or a token the chain ends here: no poll is queued, so this run receives
        // nothing.
        if (!inbox) return;
        auto token = inbox->Register(options_.installation);
        if (!token) return;
        TokenHandler handler;
        {
            // The handler is copied under the lock and called outside it, so it may set handlers
            // itself without deadlocking.
            std::lock_guard lock(mutex_);
            handler = tokenHandler_;
        }
        if (handler) handler(*token);
        Poll();
    });
}

void LocalPushClient::Poll() {
    // Used unchecked below: polling begins only after Start has found the inbox open.
    auto* inbox = Inbox();
    RemoveAcknowledged();
    for (std::int64_t id : inbox->Waiting(options_.installation)) {
        if (handedOut_.contains(id)) continue;
        std::string problem;
        auto message = inbox->Read(options_.installation, id, &problem);
        if (!message) {
            // An empty problem means the message no longer waits for this installation, so there
            // is nothing to drop.
            if (problem.empty()) continue;
            log::Warning("push: dropped message " + std::to_string(id) + ": " + problem);
            inbox->Remove(options_.installation, id);
            continue;
        }
        MessageHandler handler;
        {
            std::lock_guard lock(mutex_);
            handler = messageHandler_;
        }
        // Not marked as handed out, so the message is offered again at a later poll, once a
        // handler is set.
        if (!handler) continue;
        handedOut_.insert(id);
        handler(*message);
    }
    worker_.Post([this] { Poll(); }, options_.pollInterval);
}

void LocalPushClient::Acknowledge(std::int64_t id) {
    worker_.Post([this, id] {
        acknowledged_.insert(id);
        RemoveAcknowledged();
    });
}

void LocalPushClient::RemoveAcknowledged() {
    auto* inbox = Inbox();
    if (!inbox) return;
    for (auto it = acknowledged_.begin(); it != acknowledged_.end();) {
        if (!inbox->Remove(options_.installation, *it)) {
            ++it;
            continue;
        }
        // Forgotten only once the row is gone, or the next poll would raise the message again. It
        // must be forgotten then, because SQLite can give the id to a new message, which would be
        // skipped.
        handedOut_.erase(*it);
        it = acknowledged_.erase(it);
    }
}

void LocalPushClient::ChangeTopic(const std::string& topic, bool subscribed, Done done) {
    if (!IsPushTopicName(topic)) {
        log::Warning("push: \"" + topic.substr(0, 64) + "\" is not a topic name");
        // Even a refusal is reported through the worker, so the callback runs on the same thread
        // either way.
        if (done) worker_.Post([done = std::move(done)] { done(false); });
        return;
    }
    worker_.Post([this, topic, subscribed, done = std::move(done)] {
        auto* inbox = Inbox();
        // Registering first lets a topic be changed before Start; for a known installation it
        // changes nothing.
        const bool ok = inbox && inbox->Register(options_.installation) &&
                        inbox->SetSubscribed(options_.installation, topic, subscribed);
        if (done) done(ok);
    });
}

}  // namespace vq
