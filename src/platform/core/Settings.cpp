/*
 * Holds the settings as text by name, in layers: the shipped file, the user's file over it, then
 * environment variables over both. Load builds the layers, and the getters read the merged map and
 * convert on each call. Set changes a value for this run only, while Save also records it among
 * the user's values and rewrites their file. One mutex guards the shared state, and it is not
 * recursive, so functions that lock it must not be called while it is held.
 */
#include "platform/core/Settings.h"

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>

#include "platform/core/Log.h"
#include "platform/json/Json.h"
#include "platform/resources/Resources.h"

namespace vq::settings {
namespace {

std::mutex gMutex;
// std::less<> lets find take a string_view without building a string.
std::map<std::string, std::string, std::less<>> gValues;
// The user's settings file and what it holds, rewritten whole by Save.
std::string gUserFile;
// Kept apart from gValues so that Save does not copy shipped defaults or environment overrides
// into the user's file.
std::map<std::string, std::string, std::less<>> gUserValues;
bool gUserFileDamaged = false;

// "audio.max-voices" becomes "VQ_AUDIO_MAX_VOICES". Names that differ only in dot, dash,
// underscore or case share one variable.
std::string EnvName(std::string_view name) {
    std::string env = "VQ_";
    for (char c : name) env += (c == '.' || c == '-') ? '_' : static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return env;
}

/// Adds the file's settings (to `kept` too, when given); false when it is missing or not a JSON
/// object (`required` says whether the missing file is an error), `damaged` true for the latter.
bool MergeFile(const std::string& path, bool required, std::map<std::string, std::string, std::less<>>* kept = nullptr,
               bool* damaged = nullptr) {
    std::error_code problem;
    // A directory or an unreadable path counts as missing, like a file that does not exist.
    auto text = std::filesystem::is_regular_file(path, problem) ? resources::ReadFile(path) : std::nullopt;
    if (!text) {
        if (required) log::Error("settings file " + path + " is missing");
        return false;
    }
    auto json = Json::Parse(*text);
    if (!json || !json->IsObject()) {
        log::Error("settings file " + path + " is not a JSON object; ignored");
        if (damaged) *damaged = true;
        return false;
    }
    for (const auto& [k, v] : json->AsObject()) {
        // Strings are stored bare; other values as their JSON text, so true becomes "true", which
        // GetBool understands.
        std::string value = v.IsString() ? v.AsString() : v.Dump();
        if (v.IsArray()) {
            value.clear();
            // ["a", "b"] is stored as "a,b", the form GetList splits, so an element containing a
            // comma comes back as two.
            for (const auto& e : v.AsArray()) value += (value.empty() ? "" : ",") + (e.IsString() ? e.AsString() : e.Dump());
        }
        std::lock_guard lock(gMutex);
        // Overwrites what an earlier file gave; this is how the user's file wins over the shipped
        // one.
        gValues[k] = value;
        if (kept) (*kept)[k] = value;
    }
    return true;
}

/// Writes the user's settings beside the file and renames the copy over it, so that a crash
/// midway leaves the old file whole.
bool WriteUserFile(const std::string& path, const std::map<std::string, std::string, std::less<>>& values) {
    Json::Object object;
    for (const auto& [k, v] : values) object.emplace_back(k, Json(v));
    const std::string temporary = path + ".new";
    {
        // The copy lies in the same folder so that the rename stays within one file system. The
        // block closes the stream before the rename.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << Json(std::move(object)).Dump(1) << "\n";
        // Flushing brings out a failed open or a full disk while the old file is still untouched.
        if (!out.flush()) {
            log::Error("settings file " + temporary + " cannot be written");
            return false;
        }
    }
    std::error_code problem;
    std::filesystem::rename(temporary, path, problem);
    if (problem) {
        log::Error("settings file " + path + " cannot be replaced: " + problem.message());
        return false;
    }
    return true;
}

std::string Trim(std::string s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.pop_back();
    std::size_t i = 0;
    while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
    return s.substr(i);
}

}  // namespace

// The result speaks for the shipped file alone; a missing or damaged user file does not make it
// false.
bool Load(const std::string& userFile) {
    bool shipped = MergeFile(resources::AssetsRoot() + "/settings.json", true);
    std::map<std::string, std::string, std::less<>> kept;
    bool damaged = false;
    if (!userFile.empty()) MergeFile(userFile, false, &kept, &damaged);
    {
        std::lock_guard lock(gMutex);
        gUserFile = userFile;
        gUserValues = std::move(kept);
        gUserFileDamaged = damaged;
    }
    // The names are copied first because Set takes gMutex itself and would deadlock inside the
    // locked loop.
    std::vector<std::string> names;
    {
        std::lock_guard lock(gMutex);
        for (const auto& [k, v] : gValues) names.push_back(k);
    }
    // Only names already in the map are looked up here; Get consults the environment for the rest.
    for (const auto& name : names)
        if (const char* env = std::getenv(EnvName(name).c_str())) Set(name, env);
    return shipped;
}

void Set(std::string name, std::string value) {
    std::lock_guard lock(gMutex);
    gValues[std::move(name)] = std::move(value);
}

bool Save(std::string name, std::string value) {
    // Called before the lock below is taken, as Set locks too. The arguments are copied because
    // they are still needed.
    Set(name, value);
    // Held through the write, so two saves cannot use the same temporary file at once.
    std::lock_guard lock(gMutex);
    gUserValues[std::move(name)] = std::move(value);
    // With no user file the value lives in memory only, and that counts as success.
    if (gUserFile.empty()) return true;
    // Before the first rewrite a file that did not parse is moved aside, since writing would
    // replace its contents. Clearing the flag makes this happen once.
    if (gUserFileDamaged) {
        std::error_code problem;
        std::filesystem::rename(gUserFile, gUserFile + ".damaged", problem);
        log::Warning("settings file " + gUserFile + " could not be read; kept as " + gUserFile + ".damaged");
        gUserFileDamaged = false;
    }
    return WriteUserFile(gUserFile, gUserValues);
}

bool Has(std::string_view name) {
    std::lock_guard lock(gMutex);
    return gValues.find(name) != gValues.end();
}

std::string Get(std::string_view name, std::string_view fallback) {
    {
        std::lock_guard lock(gMutex);
        auto it = gValues.find(name);
        if (it != gValues.end()) return it->second;
    }
    // Reached only for names not in the map, so a value given through Set is not overridden by the
    // environment.
    if (const char* env = std::getenv(EnvName(name).c_str())) return env;
    return std::string(fallback);
}

int GetInt(std::string_view name, int fallback) {
    std::string v = Get(name);
    char* end = nullptr;
    long r = std::strtol(v.c_str(), &end, 10);
    // Trailing text rejects the whole value: "12px" and "3.5" give the fallback, as does an empty
    // or absent setting.
    return (v.empty() || *end) ? fallback : static_cast<int>(r);
}

float GetFloat(std::string_view name, float fallback) {
    std::string v = Get(name);
    char* end = nullptr;
    float r = std::strtof(v.c_str(), &end);
    // The same rule as GetInt: "0.5" is accepted, "0.5x" is not.
    return (v.empty() || *end) ? fallback : r;
}

bool GetBool(std::string_view name, bool fallback) {
    std::string v = Get(name);
    // The match is exact and in lower case; "True" or other words give the fallback.
    if (v == "1" || v == "true" || v == "yes" || v == "on") return true;
    if (v == "0" || v == "false" || v == "no" || v == "off") return false;
    return fallback;
}

std::vector<std::string> GetList(std::string_view name) {
    std::vector<std::string> out;
    std::string v = Get(name), item;
    // The added comma closes the last item. "a, b,,c" gives a, b and c: blanks are trimmed and
    // empty items dropped.
    for (char c : v + ",") {
        if (c == ',') {
            item = Trim(item);
            if (!item.empty()) out.push_back(item);
            item.clear();
        } else {
            item += c;
        }
    }
    return out;
}

// Also forgets the user's file, so a later Save writes nothing to disk until Load names one again.
void Clear() {
    std::lock_guard lock(gMutex);
    gValues.clear();
    gUserFile.clear();
    gUserValues.clear();
    gUserFileDamaged = false;
}

}  // namespace vq::settings
