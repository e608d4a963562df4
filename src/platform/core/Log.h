#pragma once
// The engine's log: three levels, to standard error and to a log file. Every message stays one
// line: control characters and bytes that are not UTF-8 are written as escapes, so text from
// outside (a web page, a push message) cannot forge lines or steer a terminal.
#include <string>
#include <string_view>

namespace vq::log {

void Info(std::string_view message);
void Warning(std::string_view message);
void Error(std::string_view message);

/// The text as the log writes it: tab, line feed and carriage return as \t \n \r, other
/// control characters (C0, DEL, C1, the line and paragraph separators) as \xNN or \uNNNN,
/// bytes that are not UTF-8 as \xNN; everything else unchanged.
std::string Printable(std::string_view text);

/// Also writes every line to this file (created or appended); an empty path stops that.
void SetFile(const std::string& path);
/// Lines below Warning are not printed to standard error when quiet (the file keeps them).
void SetQuiet(bool quiet);

/// Lets tests see what was logged: every line goes to the sink as "[level] message".
using Sink = void (*)(std::string_view line, void* user);
void SetTestSink(Sink sink, void* user);

}  // namespace vq::log
