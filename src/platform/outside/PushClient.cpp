/*
 * Keeps the one push client of the process and the rules for topic names and message data. The
 * sending command and the inbox's reader share the data check, so both ends refuse the same
 * messages. It compares sizes before looking at the bytes, and reports the first problem it meets
 * as text.
 */
#include "platform/outside/PushClient.h"

#include <algorithm>
#include <cctype>

#include "platform/outside/LocalPushClient.h"

namespace vq {
namespace {

std::unique_ptr<PushClient>& Installed() {
    static std::unique_ptr<PushClient> client;
    return client;
}

// Well-formed UTF-8 (no overlong forms, no surrogates) without control characters other
// than tab, line feed and carriage return.
bool IsText(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x80) {
            if ((byte < 0x20 && byte != '\t' && byte != '\n' && byte != '\r') || byte == 0x7f) return false;
            ++i;
            continue;
        }
        std::size_t length;
        char32_t code;
        // The high bits of the first byte give the length, its low bits the start of the code. For
        // C3 A9 the length is 2 and the code starts at 3; the next byte adds 0x29, giving (3 << 6)
        // | 0x29 = 0xE9.
        if ((byte & 0xe0) == 0xc0) { length = 2; code = byte & 0x1f; }
        else if ((byte & 0xf0) == 0xe0) { length = 3; code = byte & 0x0f; }
        else if ((byte & 0xf8) == 0xf0) { length = 4; code = byte & 0x07; }
        else return false;
        // Refuses a sequence cut off by the end of the text before its missing bytes are read.
        if (i + length > text.size()) return false;
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xc0) != 0x80) return false;
            code = (code << 6) | (next & 0x3f);
        }
        // The smallest code that needs each length, indexed by length. C0 80 decodes to 0, below
        // the 0x80 for two bytes, and is refused as overlong.
        constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code < kSmallest[length] || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff)) return false;
        i += length;
    }
    return true;
}

}  // namespace

std::string PushDataProblem(const PushData& data) {
    if (data.size() > PushLimits::kMaxEntries) {
        return std::to_string(data.size()) + " entries (at most " + std::to_string(PushLimits::kMaxEntries) + ")";
    }
    std::size_t total = 0;
    for (const auto& [key, value] : data) {
        if (key.empty()) return "an entry without a key";
        if (key.size() > PushLimits::kMaxKeyBytes) return "a key of " + std::to_string(key.size()) + " bytes";
        if (value.size() > PushLimits::kMaxValueBytes) return "a value of " + std::to_string(value.size()) + " bytes";
        if (!IsText(key) || !IsText(value)) return "an entry that is not text";
        // The total has its own limit: four values of 1024 bytes with one-byte keys pass every
        // single check but add up to 4100, over 4096.
        total += key.size() + value.size();
    }
    if (total > PushLimits::kMaxTotalBytes) return std::to_string(total) + " bytes of data";
    return {};
}

bool IsPushTopicName(std::string_view topic) {
    if (topic.empty() || topic.size() > 900) return false;
    return std::ranges::all_of(topic, [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == '.' || c == '~' || c == '%';
    });
}

PushClient& PushClient::Shared() {
    auto& client = Installed();
    // Also runs after Install(nullptr), which is how the default comes back. The client is created
    // but not started.
    if (!client) client = std::make_unique<LocalPushClient>();
    return *client;
}

// Destroys the previous client, so a reference obtained from Shared must not be kept across this
// call.
void PushClient::Install(std::unique_ptr<PushClient> client) { Installed() = std::move(client); }

}  // namespace vq
