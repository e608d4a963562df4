#pragma once
// The local push service: one SQLite file that holds the installations with their tokens,
// their topics, and the messages still waiting for each installation. The default profile
// shares "push.db" beside the profile folders with the other programs of the machine; a
// profile chosen with --profile has its own inbox inside it, so a test profile gets only the
// messages sent to it. A message is addressed when it is sent: to every installation of the
// inbox, or to those on its topic at that time.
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

    /// The inbox of the profile in use: PathFor(the profile folder in use).
    static std::string DefaultPath();
    /// The setting "push.inbox" when given; else "push.db" in a profile folder other than the
    /// default one, and for the default profile the shared "push.db" beside the profile folders.
    static std::string PathFor(const std::string& profileFolder);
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
    /// Reads a waiting message; it stays waiting. A message larger than PushLimits or not made
    /// of text is not handed out: nothing comes back and `problem` says why (it is empty when
    /// the inbox could not be read, and the message may be read later).
    std::optional<PushMessage> Read(const std::string& installation, std::int64_t id, std::string* problem);
    /// The message no longer waits for the installation, and is deleted once it waits for
    /// nobody; false when the inbox cannot be written.
    bool Remove(const std::string& installation, std::int64_t id);

private:
    explicit PushInbox(std::unique_ptr<SqliteFile> file);
    std::unique_ptr<SqliteFile> file_;
};

}  // namespace vq
