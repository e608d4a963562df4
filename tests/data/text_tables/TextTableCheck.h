#pragma once
// Checks on one language's text table: its shape, its placeholders and how wide its texts are.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vq::text_tables {

struct TextEntry {
    int index = 0;
    std::string text;
};

/// The entries of a table in file order, and every way in which it breaks the table format.
struct ParsedTable {
    std::vector<TextEntry> entries;
    std::vector<std::string> problems;
};

/// Reads a table: one JSON array of {"IDX": integer, "Text": string} with unique indexes; text
/// that is not UTF-8 is not valid JSON.
ParsedTable ParseTextTable(std::string_view json);

/// The code points of UTF-8 text, or nothing when the bytes are not valid UTF-8.
std::optional<std::u32string> DecodeUtf8(std::string_view text);

/// The numbers of the "{n}" placeholders in text order, or nothing when a brace is not part of one.
std::optional<std::vector<int>> Placeholders(std::string_view text);

/// Screen columns the text takes: wide East Asian characters count two, Thai marks none.
int DisplayColumns(std::u32string_view text);

enum class Script { Hangul, Kana, Han, Thai, Cyrillic };
bool HasScript(std::u32string_view text, Script script);

}  // namespace vq::text_tables
