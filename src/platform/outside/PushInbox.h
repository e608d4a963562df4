#pragma once
// The local push service: one SQLite file shared by every profile of the machine ("push.db"
// beside the profile folders, or the setting "push.inbox"). It holds the installations with
// their tokens, their topics, and the messages still waiting for each installation. A message
// is addressed when it is sent: to every installation, or to those on its topic at that time.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/outside/PushClient.h"

namespace vq {

class SqliteFile;

class PushInbox {
public:
    struct Sent {
        std::int64_t id = 0;
        int recipients = 0;
    };

    /// The setting "push.inbox", else "push.db" in the parent of the default profile folder.
    static std::string DefaultPath();
    /// Nothing when the file cannot be opened or created (logged).
    static std::unique_ptr<PushInbox> Open(const std::string& path);
    ~PushInbox();

    /// The installation's token, made on its first registration.
    std::optional<std::string> Register(const std::string& installation);
    bool SetSubscribed(const std::string& installation, const std::string& topic, bool subscribed);
    /// Stores a message for every installation, or for those on `topic` when it is not empty.
    /// The data is stored as given: checking it is the sender's and the receiver's task.
    std::optional<Sent> Post(const std::string& topic, const PushData& data);
    /// Ids of the messages waiting for the installation, oldest first.
    std::vector<std::int64_t> Waiting(const std::string& installation);
    /// Takes a waiting message out (it is never handed out again). A message larger than
    /// PushLimits is not even read: nothing comes back and `problem` says why.
    std::optional<PushMessage> Take(const std::string& installation, std::int64_t id, std::string* problem);

private:
    explicit PushInbox(std::unique_ptr<SqliteFile> file);
    std::unique_ptr<SqliteFile> file_;
};

}  // namespace vq
