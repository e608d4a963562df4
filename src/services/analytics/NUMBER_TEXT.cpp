/*
 * Reads a whole number by trimming blanks, taking one sign and adding up the digits; whatever does
 * not fit that form or an int gives an empty optional.
 */
#include "services/analytics/NUMBER_TEXT.h"

#include <limits>

namespace {
bool Is_Blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }
}  // namespace

std::optional<int> NUMBER_TEXT::Int32(std::string_view Text) {
    while (!Text.empty() && Is_Blank(Text.front())) Text.remove_prefix(1);
    while (!Text.empty() && Is_Blank(Text.back())) Text.remove_suffix(1);
    const bool negative = !Text.empty() && Text.front() == '-';
    if (!Text.empty() && (Text.front() == '-' || Text.front() == '+')) Text.remove_prefix(1);
    if (Text.empty()) return std::nullopt;
    // The negative side reaches one further: "-2147483648" is read, "2147483648" is refused. The
    // widening comes before the minus because negating the smallest int would overflow.
    const long long limit = negative ? -static_cast<long long>(std::numeric_limits<int>::min()) : std::numeric_limits<int>::max();
    long long value = 0;
    for (char c : Text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
        // Tested after each digit, so value cannot overflow however long the text is.
        if (value > limit) return std::nullopt;
    }
    return static_cast<int>(negative ? -value : value);
}
