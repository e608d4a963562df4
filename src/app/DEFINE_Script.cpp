/*
 * Turns words from the settings store and the command line into the two build settings.
 * Define_Init hands both words and a default to Choose, which runs them through the matching
 * parser and keeps the last one that parses.
 */
#include "app/DEFINE_Script.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/engine/Engine.h"

namespace {

std::string Upper(std::string_view text) {
    std::string out(text);
    // toupper needs a value in the unsigned char range; a negative char passed straight in would
    // be undefined behaviour.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return out;
}

// The command line wins over the settings file; a word that names nothing keeps the default.
template <class Value>
Value Choose(std::string_view name, const std::string& fromSettings, const std::string& fromCommandLine, Value fallback,
             std::optional<Value> (*parse)(std::string_view)) {
    Value chosen = fallback;
    // The order of this list decides who wins, as a later word replaces an earlier one. With "ios"
    // in the settings and "tablet" on the command line, the first gives IOS, the second only logs
    // a warning, and IOS stays.
    for (const std::string* text : {&fromSettings, &fromCommandLine}) {
        // An empty word counts as not given, so it passes without a warning.
        if (text->empty()) continue;
        if (auto value = parse(*text)) chosen = *value;
        else vq::log::Warning(std::string(name) + ": unknown value \"" + *text + "\", kept the previous one");
    }
    return chosen;
}

}  // namespace

std::optional<DEFINE_OS> DEFINE_Script::Parse_OS(std::string_view text) {
    std::string word = Upper(text);
    if (word == "ANDROID") return DEFINE_OS::ANDROID;
    if (word == "IOS") return DEFINE_OS::IOS;
    if (word == "OTHER") return DEFINE_OS::OTHER;
    return std::nullopt;
}

std::optional<DEFINE_DEVICE> DEFINE_Script::Parse_DEVICE(std::string_view text) {
    std::string word = Upper(text);
    if (word == "EDITOR") return DEFINE_DEVICE::EDITOR;
    if (word == "DEVICE") return DEFINE_DEVICE::DEVICE;
    return std::nullopt;
}

void DEFINE_Script::Define_Init() {
    const vq::EngineOptions& options = vq::Engine::Main().options();
    Define_OS = Choose("Define_OS", vq::settings::Get("Define_OS"), options.os, DEFINE_OS::ANDROID, &Parse_OS);
    Define_DEVICE = Choose("Define_DEVICE", vq::settings::Get("Define_DEVICE"), options.device, DEFINE_DEVICE::DEVICE, &Parse_DEVICE);
}
