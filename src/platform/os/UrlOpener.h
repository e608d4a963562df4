#pragma once
// Opens a store page or web page with the desktop's handler (xdg-open).
#include <string>
#include <string_view>

namespace vq::os {

/// Accepts only https:// and market:// addresses without blanks or control characters; the
/// address goes to xdg-open as one argument, never through a shell. A market:// address opens
/// the store application where the desktop has a handler for it (xdg-mime), else the store's
/// web page for the same app (StoreWebPage). With the setting "os.open_url_log_only" true it
/// is only logged (headless runs, tests). False, with an error in the log, for a refused
/// address or when xdg-open cannot be started.
bool OpenUrl(std::string_view url);

/// The store's web page for a market:// address: market://details?id=X is
/// https://HOST/store/apps/details?id=X, HOST the setting "store.web_host". Empty for another
/// address or when no host is set.
std::string StoreWebPage(std::string_view marketUrl);

}  // namespace vq::os
