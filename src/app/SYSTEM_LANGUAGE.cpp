/*
 * Turns the system locale into the game's language value, splitting Chinese by territory and
 * looking the rest up in a table.
 */
#include "app/SYSTEM_LANGUAGE.h"

#include <array>
#include <string_view>
#include <utility>

SYSTEM_LANGUAGE System_Language_Of(const vq::os::Locale& locale) {
    const std::string& language = locale.language;
    if (language == "zh") {
        const std::string& t = locale.territory;
        if (t == "CN" || t == "SG") return SYSTEM_LANGUAGE::CHINESE_SIMPLIFIED;
        if (t == "TW" || t == "HK" || t == "MO") return SYSTEM_LANGUAGE::CHINESE_TRADITIONAL;
        // Any other territory, or none, ends here: "zh" with "US" gives CHINESE.
        return SYSTEM_LANGUAGE::CHINESE;
    }
    // Indonesian is listed twice because "in" is the former code for "id", and some systems still
    // report it.
    static constexpr std::array<std::pair<std::string_view, SYSTEM_LANGUAGE>, 15> codes{{
        {"en", SYSTEM_LANGUAGE::ENGLISH},    {"ko", SYSTEM_LANGUAGE::KOREAN},     {"ja", SYSTEM_LANGUAGE::JAPANESE},
        {"pt", SYSTEM_LANGUAGE::PORTUGUESE}, {"es", SYSTEM_LANGUAGE::SPANISH},    {"id", SYSTEM_LANGUAGE::INDONESIAN},
        {"in", SYSTEM_LANGUAGE::INDONESIAN}, {"fr", SYSTEM_LANGUAGE::FRENCH},     {"de", SYSTEM_LANGUAGE::GERMAN},
        {"it", SYSTEM_LANGUAGE::ITALIAN},    {"ru", SYSTEM_LANGUAGE::RUSSIAN},    {"th", SYSTEM_LANGUAGE::THAI},
        {"tr", SYSTEM_LANGUAGE::TURKISH},    {"vi", SYSTEM_LANGUAGE::VIETNAMESE}, {"uk", SYSTEM_LANGUAGE::UKRAINIAN},
    }};
    // The match is exact and case-sensitive, so "EN" or a code not in the table falls through to
    // UNKNOWN.
    for (const auto& [code, value] : codes)
        if (language == code) return value;
    return SYSTEM_LANGUAGE::UNKNOWN;
}

SYSTEM_LANGUAGE System_Language() { return System_Language_Of(vq::os::SystemLocale()); }
