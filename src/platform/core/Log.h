#pragma once
// The engine's log: three levels, to standard error and to a log file.
#include <string>
#include <string_view>

namespace vq::log {

void Info(std::string_view message);
void Warning(std::string_view message);
void Error(std::string_view message);

/// Also writes every line to this file (created or appended); an empty path stops that.
void SetFile(const std::string& path);
/// Lines below Warning are not printed to standard error when quiet (the file keeps them).
void SetQuiet(bool quiet);

/// Lets tests see what was logged: every line goes to the sink as "[level] message".
using Sink = void (*)(std::string_view line, void* user);
void SetTestSink(Sink sink, void* user);

}  // namespace vq::log
