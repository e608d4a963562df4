#pragma once
// The phone system's language as the game tells languages apart (Chinese in its two scripts).
#include "platform/os/Locale.h"

enum class SYSTEM_LANGUAGE : int {
    UNKNOWN,
    ENGLISH,
    KOREAN,
    JAPANESE,
    CHINESE,
    CHINESE_SIMPLIFIED,
    CHINESE_TRADITIONAL,
    PORTUGUESE,
    SPANISH,
    INDONESIAN,
    FRENCH,
    GERMAN,
    ITALIAN,
    RUSSIAN,
    THAI,
    TURKISH,
    VIETNAMESE,
    UKRAINIAN,
};

/// "zh" with a mainland or Singapore territory is simplified, with Taiwan, Hong Kong or Macao
/// traditional, alone plain Chinese.
SYSTEM_LANGUAGE System_Language_Of(const vq::os::Locale& locale);
/// The machine's language now.
SYSTEM_LANGUAGE System_Language();
