#pragma once
// The game's one preference store, opened on the profile folder at start and flushed at a clean
// quit. Opening it again (another profile, a test's temporary folder) flushes the old one first.
#include <string>

#include "platform/prefs/PrefStore.h"

namespace vq::prefs {

/// Opens the store in `folder` (empty: the profile folder in use).
void Open(const std::string& folder = "");
/// The open store; opens the profile folder's store on first use.
PrefStore& Store();
/// Flushes and closes the store (the next Store() opens it again).
void Close();

}  // namespace vq::prefs
