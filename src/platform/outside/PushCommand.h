#pragma once
// `vantorquill push [--profile DIR] [--topic T] KEY=VALUE ...`: sends a message with that data
// through the local push service to every installation, or to those subscribed to topic T:
// the inbox of the profile DIR (or of the profile the program runs with), else the inbox the
// default profile shares with the machine.
#include <iosfwd>
#include <string>
#include <vector>

namespace vq {

/// `args` is the command as given, starting with "push". Returns the exit code: 0 sent,
/// 1 the inbox cannot be used, 2 not understood or refused (the reason is printed).
int RunPushCommand(const std::vector<std::string>& args);
int RunPushCommand(const std::vector<std::string>& args, std::ostream& out);

}  // namespace vq
