#pragma once
// Settings: named texts from the shipped settings file, then the user's settings file (the
// profile's settings.json, which the options write), then the environment (VQ_<NAME>, upper case,
// dots as underscores), then the command line (--set name=value); later sources win.
#include <string>
#include <string_view>
#include <vector>

namespace vq::settings {

/// Reads `assets/settings.json`, then `userFile` when it exists, then the environment. False
/// (with an error in the log naming the file) when the shipped settings are missing or broken.
bool Load(const std::string& userFile);
void Set(std::string name, std::string value);
/// Sets a setting and keeps it in the user's settings file, written at once (a file that could
/// not be read is moved aside to <file>.damaged first). False, with the reason in the log, when
/// it cannot be written; without a user file the setting only lives for this run.
bool Save(std::string name, std::string value);
bool Has(std::string_view name);
std::string Get(std::string_view name, std::string_view fallback = "");
int GetInt(std::string_view name, int fallback);
float GetFloat(std::string_view name, float fallback);
bool GetBool(std::string_view name, bool fallback);
/// A comma-separated setting as a list (blanks trimmed, empty items dropped).
std::vector<std::string> GetList(std::string_view name);
/// Forgets everything (tests).
void Clear();

}  // namespace vq::settings
