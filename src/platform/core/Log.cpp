#include "platform/core/Log.h"

#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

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
    std::call_once(once, [] {
        s.console = std::make_shared<spdlog::logger>("vq", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
        s.console->set_pattern("%^[%l]%$ %v");
        s.console->set_level(spdlog::level::info);
    });
    return s;
}

void Write(spdlog::level::level_enum level, std::string_view tag, std::string_view message) {
    State& s = Get();
    std::lock_guard lock(s.mutex);
    if (!s.quiet || level >= spdlog::level::warn) s.console->log(level, "{}", message);
    if (s.file) s.file->log(level, "{}", message);
    if (s.sink) {
        std::string line;
        line.reserve(tag.size() + message.size() + 3);
        line.append("[").append(tag).append("] ").append(message);
        s.sink(line, s.user);
    }
}

}  // namespace

void Info(std::string_view message) { Write(spdlog::level::info, "info", message); }
void Warning(std::string_view message) { Write(spdlog::level::warn, "warning", message); }
void Error(std::string_view message) { Write(spdlog::level::err, "error", message); }

void SetFile(const std::string& path) {
    State& s = Get();
    std::lock_guard lock(s.mutex);
    s.file.reset();
    if (path.empty()) return;
    try {
        s.file = std::make_shared<spdlog::logger>("vq-file", std::make_shared<spdlog::sinks::basic_file_sink_mt>(path));
        s.file->set_pattern("%Y-%m-%d %H:%M:%S.%e [%l] %v");
        s.file->flush_on(spdlog::level::info);
    } catch (const spdlog::spdlog_ex& e) {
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
    s.sink = sink;
    s.user = user;
}

}  // namespace vq::log
