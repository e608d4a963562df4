#pragma once
// The system language, read the way POSIX programs read it.
#include <string>
#include <string_view>

namespace vq::os {

struct Locale {
    std::string language;   ///< lower case, e.g. "ko"
    std::string territory;  ///< upper case, e.g. "KR"; empty when not given
};

/// "ko_KR.UTF-8" -> {"ko", "KR"}; "pt_BR@euro" -> {"pt", "BR"}; "C", "POSIX" or "" -> {}.
Locale ParseLocale(std::string_view text);

/// The setting "os.language" when set; else the first usable of LANGUAGE (its first entry),
/// LC_ALL, LC_MESSAGES and LANG; else English.
Locale SystemLocale();

}  // namespace vq::os
