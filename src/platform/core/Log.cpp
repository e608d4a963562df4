/*
 * Info, Warning and Error all pass through Write, which makes the text printable and sends it to
 * the console, the log file if one is set and the test sink if one is set. They share one State,
 * built on first use; its mutex guards every write and every change of settings. Quiet holds back
 * only console messages below warning.
 */
#include "platform/core/Log.h"

#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <cstdio>
#include <mutex>

namespace vq::log {
namespace {

struct State {
    std::mutex mutex;
    std::shared_ptr<spdlog::logger> console;
    std::shared_ptr<spdlog::logger> file;
    Sink sink = nullptr;
    void* user = nullptr;
    bool quiet = false;
};

State& Get() {
    static State s;
    static std::once_flag once;
    // Threads that arrive during the first call wait here, so none sees a console logger half set
    // up.
    std::call_once(once, [] {
        s.console = std::make_shared<spdlog::logger>("vq", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
        s.console->set_pattern("%^[%l]%$ %v");
        s.console->set_level(spdlog::level::info);
    });
    return s;
}

void AppendHex(std::string& out, const char* format, unsigned value) {
    char escaped[8];
    std::snprintf(escaped, sizeof escaped, format, value);
    out += escaped;
}

// The length of the well-formed UTF-8 sequence at the start of `text` and its code point; 0
// when the first byte does not start one.
std::size_t Utf8Sequence(std::string_view text, char32_t& code) {
    // Reads the first byte unchecked, so text must not be empty.
    const auto lead = static_cast<unsigned char>(text[0]);
    std::size_t length;
    if ((lead & 0xe0) == 0xc0) { length = 2; code = lead & 0x1f; }
    else if ((lead & 0xf0) == 0xe0) { length = 3; code = lead & 0x0f; }
    else if ((lead & 0xf8) == 0xf0) { length = 4; code = lead & 0x07; }
    else return 0;
    if (text.size() < length) return 0;
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[k]);
        if ((next & 0xc0) != 0x80) return 0;
        // Each following byte adds six bits: C3 A9 gives 3, then (3 << 6) | 0x29 = 0xE9.
        code = (code << 6) | (next & 0x3f);
    }
    // The smallest code point that needs each length. C0 80 decodes to 0, below 0x80, so this
    // overlong form is refused, as are surrogates and values past 0x10ffff.
    constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < kSmallest[length] || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff)) return 0;
    return length;
}

void Write(spdlog::level::level_enum level, std::string_view tag, std::string_view text) {
    const std::string message = Printable(text);
    State& s = Get();
    std::lock_guard lock(s.mutex);
    // The message goes in as an argument, so braces in it are not read as format fields.
    if (!s.quiet || level >= spdlog::level::warn) s.console->log(level, "{}", message);
    if (s.file) s.file->log(level, "{}", message);
    if (s.sink) {
        std::string line;
        line.reserve(tag.size() + message.size() + 3);
        line.append("[").append(tag).append("] ").append(message);
        // Called with the mutex held, so a sink must not log or call the setters here.
        s.sink(line, s.user);
    }
}

}  // namespace

std::string Printable(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte >= 0x20 && byte < 0x7f) {
            out += text[i++];
            continue;
        }
        if (byte < 0x80) {
            if (byte == '\t') out += "\\t";
            else if (byte == '\n') out += "\\n";
            else if (byte == '\r') out += "\\r";
            else AppendHex(out, "\\x%02x", byte);
            ++i;
            continue;
        }
        char32_t code = 0;
        const std::size_t length = Utf8Sequence(text.substr(i), code);
        if (length == 0) {
            // Only the one bad byte is escaped, and reading resumes at the next: FF 41 becomes
            // \xffA.
            AppendHex(out, "\\x%02x", byte);
            ++i;
        } else if (code <= 0x9f || code == 0x2028 || code == 0x2029) {
            // C1 controls and the Unicode line and paragraph separators are valid UTF-8 but could
            // still break a line.
            AppendHex(out, "\\u%04x", static_cast<unsigned>(code));
            i += length;
        } else {
            out.append(text.substr(i, length));
            i += length;
        }
    }
    return out;
}

void Info(std::string_view message) { Write(spdlog::level::info, "info", message); }
void Warning(std::string_view message) { Write(spdlog::level::warn, "warning", message); }
void Error(std::string_view message) { Write(spdlog::level::err, "error", message); }

void SetFile(const std::string& path) {
    State& s = Get();
    std::lock_guard lock(s.mutex);
    // The old file is let go first, so an empty path or a failed open leaves file logging off.
    s.file.reset();
    if (path.empty()) return;
    try {
        s.file = std::make_shared<spdlog::logger>("vq-file", std::make_shared<spdlog::sinks::basic_file_sink_mt>(path));
        s.file->set_pattern("%Y-%m-%d %H:%M:%S.%e [%l] %v");
        // Every message written here is info or higher, so each reaches the file at once.
        s.file->flush_on(spdlog::level::info);
    } catch (const spdlog::spdlog_ex& e) {
        // Goes straight to the console logger, because Warning would lock the mutex already held
        // here.
        s.console->warn("cannot write the log file {}: {}", path, e.what());
    }
}

void SetQuiet(bool quiet) {
    State& s = Get();
    std::lock_guard lock(s.mutex);
    s.quiet = quiet;
}

void SetTestSink(Sink sink, void* user) {
    State& s = Get();
    std::lock_guard lock(s.mutex);
    // A null sink turns the hook off; user is handed back to the sink unchanged.
    s.sink = sink;
    s.user = user;
}

}  // namespace vq::log
