#pragma once
// `vantorquill analytics [list|clear]`: shows a person what the game recorded in the profile's
// analytics store (events oldest first, then the user properties), or empties it.
#include <iosfwd>
#include <string>
#include <vector>

namespace vq {

/// `args` is the command as given, starting with "analytics". Returns the exit code:
/// 0 done, 1 the store cannot be opened, 2 not understood (the usage is printed).
int RunAnalyticsCommand(const std::vector<std::string>& args);
int RunAnalyticsCommand(const std::vector<std::string>& args, std::ostream& out);

}  // namespace vq
