#pragma once
// The push-messaging client: a registration token, messages that carry a data map of texts,
// and topics to subscribe to. Calls are made on the main thread; the token and message
// handlers run on the client's own thread, and must hand their work to the main thread
// (MainThreadQueue) before touching game state. A message is handed out once per run and
// stays with the client until the game acknowledges it, having kept what it carries: one
// that was not acknowledged (the game stopped first) comes again at the next start.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vq {

/// A message's data: text keys to text values, in the order the sender gave them.
using PushData = std::vector<std::pair<std::string, std::string>>;

struct PushMessage {
    std::int64_t id = 0;
    std::string from;   ///< "/topics/NAME" for a topic message, else the sender
    std::string topic;  ///< empty when sent to every installation
    PushData data;
};

/// The sizes a message may have; a larger or binary one is dropped, never delivered.
struct PushLimits {
    static constexpr std::size_t kMaxEntries = 100;
    static constexpr std::size_t kMaxKeyBytes = 128;
    static constexpr std::size_t kMaxValueBytes = 1024;
    static constexpr std::size_t kMaxTotalBytes = 4096;
};

/// Why this data may not be delivered, or empty: too many entries, too long, an empty key, or
/// bytes that are not UTF-8 text (control characters other than tab and line breaks included).
std::string PushDataProblem(const PushData& data);
/// Topic names: 1 to 900 of letters, digits and "-_.~%".
bool IsPushTopicName(std::string_view topic);

class PushClient {
public:
    using TokenHandler = std::function<void(const std::string& token)>;
    using MessageHandler = std::function<void(const PushMessage& message)>;
    using Done = std::function<void(bool ok)>;

    virtual ~PushClient() = default;

    /// The client in use: the local one unless one was installed.
    static PushClient& Shared();
    /// Replaces the client in use (tests, another backend); nullptr goes back to the default.
    static void Install(std::unique_ptr<PushClient> client);

    virtual void SetTokenHandler(TokenHandler handler) = 0;
    virtual void SetMessageHandler(MessageHandler handler) = 0;
    /// Registers this installation: the token handler runs, then messages start to arrive.
    virtual void Start() = 0;
    /// Asynchronous; `done` (on the client's thread) tells whether the request went through.
    virtual void Subscribe(const std::string& topic, Done done = {}) = 0;
    virtual void Unsubscribe(const std::string& topic, Done done = {}) = 0;
    /// The message with this id has been handled and is never handed out again.
    virtual void Acknowledge(std::int64_t id) = 0;
};

}  // namespace vq
