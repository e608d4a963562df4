#include "platform/core/Settings.h"

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <mutex>

#include "platform/core/Log.h"
#include "platform/json/Json.h"
#include "platform/resources/Resources.h"

namespace vq::settings {
namespace {

std::mutex gMutex;
std::map<std::string, std::string, std::less<>> gValues;

std::string EnvName(std::string_view name) {
    std::string env = "VQ_";
    for (char c : name) env += (c == '.' || c == '-') ? '_' : static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return env;
}

/// Adds the file's settings; false when it is missing or not a JSON object (`required` says
/// whether the missing file is an error).
bool MergeFile(const std::string& path, bool required) {
    std::error_code problem;
    auto text = std::filesystem::is_regular_file(path, problem) ? resources::ReadFile(path) : std::nullopt;
    if (!text) {
        if (required) log::Error("settings file " + path + " is missing");
        return false;
    }
    auto json = Json::Parse(*text);
    if (!json || !json->IsObject()) {
        log::Error("settings file " + path + " is not a JSON object; ignored");
        return false;
    }
    for (const auto& [k, v] : json->AsObject()) {
        std::string value = v.IsString() ? v.AsString() : v.Dump();
        if (v.IsArray()) {
            value.clear();
            for (const auto& e : v.AsArray()) value += (value.empty() ? "" : ",") + (e.IsString() ? e.AsString() : e.Dump());
        }
        std::lock_guard lock(gMutex);
        gValues[k] = value;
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

bool Load(const std::string& userFile) {
    bool shipped = MergeFile(resources::AssetsRoot() + "/settings.json", true);
    if (!userFile.empty()) MergeFile(userFile, false);
    std::vector<std::string> names;
    {
        std::lock_guard lock(gMutex);
        for (const auto& [k, v] : gValues) names.push_back(k);
    }
    for (const auto& name : names)
        if (const char* env = std::getenv(EnvName(name).c_str())) Set(name, env);
    return shipped;
}

void Set(std::string name, std::string value) {
    std::lock_guard lock(gMutex);
    gValues[std::move(name)] = std::move(value);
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
    if (const char* env = std::getenv(EnvName(name).c_str())) return env;
    return std::string(fallback);
}

int GetInt(std::string_view name, int fallback) {
    std::string v = Get(name);
    char* end = nullptr;
    long r = std::strtol(v.c_str(), &end, 10);
    return (v.empty() || *end) ? fallback : static_cast<int>(r);
}

float GetFloat(std::string_view name, float fallback) {
    std::string v = Get(name);
    char* end = nullptr;
    float r = std::strtof(v.c_str(), &end);
    return (v.empty() || *end) ? fallback : r;
}

bool GetBool(std::string_view name, bool fallback) {
    std::string v = Get(name);
    if (v == "1" || v == "true" || v == "yes" || v == "on") return true;
    if (v == "0" || v == "false" || v == "no" || v == "off") return false;
    return fallback;
}

std::vector<std::string> GetList(std::string_view name) {
    std::vector<std::string> out;
    std::string v = Get(name), item;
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

void Clear() {
    std::lock_guard lock(gMutex);
    gValues.clear();
}

}  // namespace vq::settings
