#pragma once
// Opens a store page or web page with the desktop's handler (xdg-open).
#include <string_view>

namespace vq::os {

/// Accepts only https:// and market:// addresses without blanks or control characters; the
/// address goes to xdg-open as one argument, never through a shell. With the setting
/// "os.open_url_log_only" true it is only logged (headless runs, tests). False, with an error
/// in the log, for a refused address or when xdg-open cannot be started.
bool OpenUrl(std::string_view url);

}  // namespace vq::os
