#pragma once
// Whole numbers read from outside text (push data, store pages): strict decimal, never a throw.
#include <optional>
#include <string_view>

class NUMBER_TEXT {
public:
    /// A decimal 32-bit integer with an optional sign and white space around it, and nothing else.
    static std::optional<int> Int32(std::string_view Text);
};
