/*
 * Reads one language's table and measures its texts for the table tests. ParseTextTable goes
 * through the JSON array and gathers problems instead of stopping at the first, so one run can
 * show several faults in a file. The other functions are independent helpers: DecodeUtf8 turns
 * bytes into code points, which DisplayColumns and HasScript then sort by Unicode range, while
 * Placeholders works on the bytes directly, since braces and digits are ASCII. No state is kept
 * between calls.
 */
#include "data/text_tables/TextTableCheck.h"

#include <cstdint>
#include <limits>
#include <set>

#include "platform/json/Json.h"

namespace vq::text_tables {
namespace {

bool InRange(char32_t c, char32_t first, char32_t last) { return c >= first && c <= last; }

bool IsWide(char32_t c) {
    // Full-width forms end at U+FF60, so the half-width katakana after them count one column, as
    // does anything above U+FFFF.
    return InRange(c, 0x1100, 0x115F) || InRange(c, 0x2E80, 0x303E) || InRange(c, 0x3041, 0x33FF) ||
           InRange(c, 0x3400, 0x4DBF) || InRange(c, 0x4E00, 0x9FFF) || InRange(c, 0xA960, 0xA97F) ||
           InRange(c, 0xAC00, 0xD7A3) || InRange(c, 0xF900, 0xFAFF) || InRange(c, 0xFE30, 0xFE4F) ||
           InRange(c, 0xFF00, 0xFF60) || InRange(c, 0xFFE0, 0xFFE6);
}

// Thai vowel and tone marks sit above or below the letter before them.
bool IsThaiMark(char32_t c) {
    // U+0E32 and U+0E33 lie between these ranges on purpose: they take a column of their own.
    return c == 0x0E31 || InRange(c, 0x0E34, 0x0E3A) || InRange(c, 0x0E47, 0x0E4E);
}

std::string Describe(std::size_t position, const std::string& what) {
    return "element " + std::to_string(position) + ": " + what;
}

}  // namespace

ParsedTable ParseTextTable(std::string_view json) {
    ParsedTable table;
    std::optional<Json> root = Json::Parse(json);
    if (!root) {
        table.problems.push_back("not valid JSON");
        return table;
    }
    if (!root->IsArray()) {
        table.problems.push_back("the top level is not an array");
        return table;
    }
    // Noted as a problem without returning; the loop below then has nothing to do.
    if (root->Size() == 0) table.problems.push_back("the array is empty");
    std::set<std::int64_t> seen;
    for (std::size_t i = 0; i < root->Size(); ++i) {
        const Json& element = (*root)[i];
        if (!element.IsObject()) {
            table.problems.push_back(Describe(i, "not an object"));
            continue;
        }
        const Json* index = element.Find("IDX");
        const Json* text = element.Find("Text");
        // The index is checked before the text because the later messages name it. A number
        // written as 7.0 is not an integer here.
        if (!index || !index->IsInt()) {
            table.problems.push_back(Describe(i, "IDX is missing or not an integer"));
            continue;
        }
        const std::int64_t value = index->AsInt();
        // Must come before the cast to int: 4294967296 would otherwise become 0 and pass for
        // another index.
        if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
            table.problems.push_back(Describe(i, "IDX " + std::to_string(value) + " does not fit 32 bits"));
            continue;
        }
        // A repeated index is reported but its entry is still added, so entries may hold
        // duplicates. An index also counts as seen when its text turns out to be bad.
        if (!seen.insert(value).second) table.problems.push_back(Describe(i, "IDX " + std::to_string(value) + " is repeated"));
        if (!text || !text->IsString()) {
            table.problems.push_back(Describe(i, "Text of IDX " + std::to_string(value) + " is missing or not a string"));
            continue;
        }
        table.entries.push_back({static_cast<int>(value), text->AsString()});
    }
    return table;
}

std::optional<std::u32string> DecodeUtf8(std::string_view text) {
    std::u32string out;
    for (std::size_t i = 0; i < text.size();) {
        // The high bits of the first byte give the length, and its low bits begin the value. For
        // EA B0 80 the value starts as 0xA, becomes 0x2B0 and then 0xAC00, the first Hangul
        // syllable.
        const auto lead = static_cast<unsigned char>(text[i]);
        int length = 0;
        char32_t c = 0;
        if (lead < 0x80) {
            length = 1;
            c = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2;
            c = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            c = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
            c = lead & 0x07;
        } else {
            // A continuation byte with no lead before it (0x80 to 0xBF), or 0xF8 and above, which
            // start no sequence.
            return std::nullopt;
        }
        // Keeps the loop below from reading past the end when the text stops inside a character.
        if (i + length > text.size()) return std::nullopt;
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return std::nullopt;
            c = (c << 6) | (next & 0x3F);
        }
        // Indexed by length: the smallest value that needs that many bytes. E0 80 AF decodes to
        // 0x2F, below 0x800, and is refused as over-long.
        static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (c < kSmallest[length] || c > 0x10FFFF || InRange(c, 0xD800, 0xDFFF)) return std::nullopt;
        out.push_back(c);
        i += length;
    }
    return out;
}

std::optional<std::vector<int>> Placeholders(std::string_view text) {
    std::vector<int> numbers;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A closing brace that belongs to a placeholder is skipped by the jump at the end of the
        // loop, so one met here is stray.
        if (text[i] == '}') return std::nullopt;
        if (text[i] != '{') continue;
        std::size_t end = i + 1;
        while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
        // end - i is the number of digits plus one, so at most three digits pass: {999} is read
        // and {1000} refused. That also keeps stoi from overflowing. In "{{0}}" the first brace
        // has no digit after it and fails here.
        if (end == i + 1 || end >= text.size() || text[end] != '}' || end - i > 4) return std::nullopt;
        numbers.push_back(std::stoi(std::string(text.substr(i + 1, end - i - 1))));
        // Lands on the closing brace, which the loop's own ++i then steps over.
        i = end;
    }
    return numbers;
}

int DisplayColumns(std::u32string_view text) {
    int columns = 0;
    for (char32_t c : text) {
        if (IsThaiMark(c)) continue;
        columns += IsWide(c) ? 2 : 1;
    }
    return columns;
}

// One matching character is enough, so a text that mixes in Latin names or digits still counts.
bool HasScript(std::u32string_view text, Script script) {
    for (char32_t c : text) {
        switch (script) {
            case Script::Hangul:
                if (InRange(c, 0xAC00, 0xD7A3) || InRange(c, 0x1100, 0x11FF) || InRange(c, 0x3130, 0x318F)) return true;
                break;
            case Script::Kana:
                // One range for hiragana and katakana; it also takes in the marks between and
                // after them, such as the middle dot U+30FB.
                if (InRange(c, 0x3041, 0x30FF)) return true;
                break;
            case Script::Han:
                if (InRange(c, 0x4E00, 0x9FFF) || InRange(c, 0x3400, 0x4DBF)) return true;
                break;
            case Script::Thai:
                if (InRange(c, 0x0E01, 0x0E5B)) return true;
                break;
            case Script::Cyrillic:
                if (InRange(c, 0x0400, 0x04FF)) return true;
                break;
        }
    }
    return false;
}

}  // namespace vq::text_tables
