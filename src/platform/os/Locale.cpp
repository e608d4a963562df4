/*
 * Turns locale names into a language and territory, and chooses the system's from the setting,
 * then the environment, then English. An empty language is the sign of an unusable name
 * throughout, and it makes SystemLocale move on to the next source.
 */
#include "platform/os/Locale.h"

#include <cctype>
#include <cstdlib>

#include "platform/core/Settings.h"

namespace vq::os {
namespace {

std::string Cased(std::string_view text, int (*convert)(int)) {
    std::string out;
    for (char c : text) {
        // One character that is not a letter spoils the whole word, so "e1" gives an empty string
        // rather than "e".
        if (!std::isalpha(static_cast<unsigned char>(c))) return {};
        out += static_cast<char>(convert(static_cast<unsigned char>(c)));
    }
    return out;
}

}  // namespace

Locale ParseLocale(std::string_view text) {
    text = text.substr(0, text.find_first_of(".@"));
    if (text == "C" || text == "POSIX") return {};
    std::size_t split = text.find_first_of("_-");
    Locale locale{Cased(text.substr(0, split), std::tolower), ""};
    if (locale.language.empty()) return {};
    // Everything after the first separator must be letters: "en-us" gives "US", while "es_419" and
    // "zh_Hant_TW" keep their language but get no territory.
    if (split != std::string_view::npos) locale.territory = Cased(text.substr(split + 1), std::toupper);
    return locale;
}

Locale SystemLocale() {
    if (std::string chosen = settings::Get("os.language"); !chosen.empty()) {
        if (Locale locale = ParseLocale(chosen); !locale.language.empty()) return locale;
    }
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (!value) continue;
        std::string_view text = value;
        // "de:fr" is cut to "de"; if that first entry is unusable, the search goes on with LC_ALL,
        // not with "fr".
        if (std::string_view(name) == "LANGUAGE") text = text.substr(0, text.find(':'));
        if (Locale locale = ParseLocale(text); !locale.language.empty()) return locale;
    }
    return {"en", ""};
}

}  // namespace vq::os
