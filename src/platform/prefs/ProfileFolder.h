#pragma once
// The folder that holds one player's saved data (preferences, device id, log).
#include <string>

namespace vq::profile {

/// $XDG_DATA_HOME/vantorquill/default (or ~/.local/share/vantorquill/default).
std::string DefaultFolder();
/// The folder in use: the one given to SetFolder, else DefaultFolder(). Created when missing.
std::string Folder();
/// Chooses the profile folder (--profile DIR); an empty text goes back to the default.
void SetFolder(std::string folder);
/// Creates the folder and its parents; false (with an error in the log) when that fails.
bool EnsureFolder(const std::string& folder);

}  // namespace vq::profile
