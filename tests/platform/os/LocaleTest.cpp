/*
 * Checks how a locale name is split into language and territory, and which source decides the
 * system language. The second test goes through the setting and the environment variables from
 * strongest to weakest, dropping the stronger ones row by row.
 */
#include <gtest/gtest.h>

#include <optional>

#include "platform/core/Settings.h"
#include "platform/os/Locale.h"
#include "support/ScopedEnv.h"

using namespace vq;
using vq::test::ScopedEnv;

TEST(Locale, ParsesPosixLocaleNames) {
    struct Case {
        const char* text;
        const char* language;
        const char* territory;
    } cases[] = {
        {"ko_KR.UTF-8", "ko", "KR"}, {"pt_BR@euro", "pt", "BR"}, {"en", "en", ""},
        {"ZH-tw", "zh", "TW"},       {"de_DE.utf8@x", "de", "DE"}, {"C", "", ""},
        {"POSIX", "", ""},           {"C.UTF-8", "", ""},           {"", "", ""},
        {"1x_Y2", "", ""},
    };
    // The language comes back in small letters and the territory in capitals, with any encoding or
    // modifier cut off: "ZH-tw" gives "zh" and "TW", and "de_DE.utf8@x" gives "de" and "DE".
    for (const Case& c : cases) {
        os::Locale locale = os::ParseLocale(c.text);
        EXPECT_EQ(locale.language, c.language) << c.text;
        EXPECT_EQ(locale.territory, c.territory) << c.text;
    }
}

TEST(Locale, SystemLanguageFollowsTheEnvironmentInOrderAndTheSettingWins) {
    struct Case {
        const char* setting;
        const char* language;
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        const char* expected;
    } cases[] = {
        {nullptr, "ja:en", "fr_FR.UTF-8", "de_DE", "ko_KR.UTF-8", "ja"},
        {nullptr, nullptr, "fr_FR.UTF-8", "de_DE", "ko_KR.UTF-8", "fr"},
        {nullptr, "", "C", "de_DE", "ko_KR.UTF-8", "de"},
        {nullptr, nullptr, nullptr, nullptr, "ko_KR.UTF-8", "ko"},
        {nullptr, nullptr, nullptr, nullptr, nullptr, "en"},
        {"es_MX", "ja", "fr_FR", "de_DE", "ko_KR", "es"},
    };
    // The order is the setting, LANGUAGE, LC_ALL, LC_MESSAGES, LANG and finally "en". LANGUAGE may
    // hold a list, of which "ja:en" yields the first entry.
    for (const Case& c : cases) {
        settings::Clear();
        if (c.setting) settings::Set("os.language", c.setting);
        // VQ_OS_LANGUAGE is null in every row, so a value from the surrounding shell cannot decide
        // the result.
        ScopedEnv language("LANGUAGE", c.language), all("LC_ALL", c.lcAll), messages("LC_MESSAGES", c.lcMessages),
            lang("LANG", c.lang), env("VQ_OS_LANGUAGE", nullptr);
        EXPECT_EQ(os::SystemLocale().language, c.expected) << "case expecting " << c.expected;
    }
    settings::Clear();
}
