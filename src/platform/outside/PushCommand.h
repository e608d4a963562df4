#pragma once
// `vantorquill push [--topic T] KEY=VALUE ...`: sends a message with that data through the
// machine's local push service to every installation, or to those subscribed to topic T.
#include <iosfwd>
#include <string>
#include <vector>

namespace vq {

/// `args` is the command as given, starting with "push". Returns the exit code: 0 sent,
/// 1 the inbox cannot be used, 2 not understood or refused (the reason is printed).
int RunPushCommand(const std::vector<std::string>& args);
int RunPushCommand(const std::vector<std::string>& args, std::ostream& out);

}  // namespace vq
