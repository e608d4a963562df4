/*
 * Reads JSON text into a tree of Json values, writes such a tree back as text, and gives forgiving
 * access to it. Parsing is a recursive descent by Reader: Value looks at one character and hands
 * over to the method for that kind, each of which leaves p_ just past what it read or returns
 * false, which ends the whole parse. Writing copies the tree into nlohmann's ordered type and lets
 * that library format it. The accessors never throw on a wrong type or a missing key but give a
 * fallback, an empty value or a shared null.
 */
#include "platform/json/Json.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace vq {
namespace {

using Ordered = nlohmann::ordered_json;

// Copies the whole tree, one call per nested value. The ordered type keeps the members in the
// order the tree has them.
Ordered ToNlohmann(const Json& j) {
    switch (j.GetType()) {
        case Json::Type::Bool: return j.AsBool();
        case Json::Type::Int: return j.AsInt();
        case Json::Type::Double: return j.AsDouble();
        case Json::Type::String: return j.AsString();
        case Json::Type::Array: {
            Ordered a = Ordered::array();
            for (const auto& e : j.AsArray()) a.push_back(ToNlohmann(e));
            return a;
        }
        case Json::Type::Object: {
            Ordered o = Ordered::object();
            // Assigning by key means that a key held twice would come out once, with its last
            // value.
            for (const auto& [k, v] : j.AsObject()) o[k] = ToNlohmann(v);
            return o;
        }
        default: return nullptr;
    }
}

// One null that lives as long as the program, so operator[] can return a reference to it and
// lookups can be chained through missing keys: j["a"]["b"] is null when "a" is absent.
const Json& NullJson() {
    static const Json null;
    return null;
}

// Hostile text may nest deeper than a recursive reader can go: deeper text is refused.
constexpr int kMaxDepth = 256;

/// Reads JSON text (RFC 8259, as strict as nlohmann's reader: UTF-8 checked, no comments, no
/// trailing text; a leading byte order mark is skipped) straight into the tree: the scenes' and
/// the models' JSON at start, so it is written for speed.
class Reader {
public:
    explicit Reader(std::string_view text) : p_(text.data()), end_(text.data() + text.size()) {}

    std::optional<Json> Document() {
        if (end_ - p_ >= 3 && std::memcmp(p_, "\xEF\xBB\xBF", 3) == 0) p_ += 3;
        Json value;
        if (!Value(value, 0)) return std::nullopt;
        SkipSpace();
        // The text may end at a NUL byte, as a C string does (nlohmann's reader did the same).
        if (p_ != end_ && *p_ != '\0') return std::nullopt;
        return value;
    }

private:
    void SkipSpace() {
        while (p_ != end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t')) ++p_;
    }

    // The length is compared first so that memcmp stays inside the text. What follows the word is
    // left to the caller: in "truex" the word matches and the 'x' is then refused as trailing
    // text.
    bool Literal(const char* word, std::size_t length) {
        if (static_cast<std::size_t>(end_ - p_) < length || std::memcmp(p_, word, length) != 0) return false;
        p_ += length;
        return true;
    }

    bool Value(Json& out, int depth) {
        SkipSpace();
        if (p_ == end_) return false;
        switch (*p_) {
            // Only arrays and objects add to the depth. The outermost one has depth 1, so 256
            // levels are read and the 257th is refused.
            case '{': return Object(out, depth + 1);
            case '[': return Array(out, depth + 1);
            case '"': {
                std::string text;
                if (!String(text)) return false;
                out = Json(std::move(text));
                return true;
            }
            // The value is set before the word is checked, which does no harm because a false
            // result discards the whole tree.
            case 't': out = Json(true); return Literal("true", 4);
            case 'f': out = Json(false); return Literal("false", 5);
            case 'n': out = Json(); return Literal("null", 4);
            default: return Number(out);
        }
    }

    // An array's items and an object's members wait on a stack until it closes, and then move
    // into a vector of their number: one allocation each instead of one per doubling.
    template <class Item>
    static std::vector<Item> Take(std::vector<Item>& stack, std::size_t from) {
        // For [1,[2,3]] the stack holds 1 when the inner array starts, so its `from` is 1. Closing
        // it takes 2 and 3 and leaves 1, the inner array is pushed as one item, and the outer
        // array then takes both from 0.
        std::vector<Item> taken(std::make_move_iterator(stack.begin() + static_cast<std::ptrdiff_t>(from)),
                                std::make_move_iterator(stack.end()));
        // Drops the moved-out items but keeps the stack's capacity for the next array or object.
        stack.resize(from);
        return taken;
    }

    bool Array(Json& out, int depth) {
        if (depth > kMaxDepth) return false;
        ++p_;
        // An index and not an iterator, since nested values push onto the same stack and may
        // reallocate it.
        const std::size_t from = items_.size();
        SkipSpace();
        // The empty array is dealt with only here. After a comma a value must follow, so "[1,]"
        // fails when Value meets the bracket.
        if (p_ != end_ && *p_ == ']') {
            ++p_;
            out = Json(Json::Array{});
            return true;
        }
        for (;;) {
            Json item;
            if (!Value(item, depth)) return false;
            items_.push_back(std::move(item));
            SkipSpace();
            if (p_ == end_) return false;
            if (*p_ == ',') {
                ++p_;
                continue;
            }
            if (*p_ != ']') return false;
            ++p_;
            out = Json(Take(items_, from));
            return true;
        }
    }

    bool Object(Json& out, int depth) {
        if (depth > kMaxDepth) return false;
        ++p_;
        // Members below this index belong to enclosing objects. The search for a repeated key
        // starts here, so in {"a":1,"b":{"a":2}} the inner "a" does not meet the outer one.
        const std::size_t from = members_.size();
        SkipSpace();
        if (p_ != end_ && *p_ == '}') {
            ++p_;
            out = Json(Json::Object{});
            return true;
        }
        for (;;) {
            SkipSpace();
            std::string key;
            // String expects p_ on the opening quote, so that is tested first.
            if (p_ == end_ || *p_ != '"' || !String(key)) return false;
            SkipSpace();
            if (p_ == end_ || *p_ != ':') return false;
            ++p_;
            Json value;
            if (!Value(value, depth)) return false;
            // A repeated key keeps its first place and takes the last value.
            auto same = std::find_if(members_.begin() + static_cast<std::ptrdiff_t>(from), members_.end(),
                                     [&](const auto& m) { return m.first == key; });
            // {"a":1,"b":2,"a":3} becomes a=3, b=2.
            if (same != members_.end()) same->second = std::move(value);
            else members_.emplace_back(std::move(key), std::move(value));
            SkipSpace();
            if (p_ == end_) return false;
            if (*p_ == ',') {
                ++p_;
                continue;
            }
            if (*p_ != '}') return false;
            ++p_;
            out = Json(Take(members_, from));
            return true;
        }
    }

    static int Hex(char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    }

    /// Four hex digits after "\\u".
    bool CodeUnit(unsigned& unit) {
        // p_ moves on only when all four digits are good. "00e9" gives 0xE9.
        if (end_ - p_ < 4) return false;
        unit = 0;
        for (int i = 0; i < 4; ++i) {
            int digit = Hex(p_[i]);
            if (digit < 0) return false;
            unit = unit * 16 + static_cast<unsigned>(digit);
        }
        p_ += 4;
        return true;
    }

    // Spreads the code point's bits over one to four bytes, six in each byte after the first. 0xE9
    // becomes C3 A9: 0xE9 >> 6 is 3, and the low six bits are 0x29. Escape passes no lone
    // surrogates and nothing above 0x10FFFF.
    static void AppendUtf8(std::string& out, unsigned code) {
        if (code < 0x80) {
            out += static_cast<char>(code);
        } else if (code < 0x800) {
            out += static_cast<char>(0xC0 | (code >> 6));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            out += static_cast<char>(0xE0 | (code >> 12));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (code >> 18));
            out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        }
    }

    // Starts just after the backslash and appends the character that the escape stands for.
    bool Escape(std::string& out) {
        if (p_ == end_) return false;
        char c = *p_++;
        switch (c) {
            case '"': out += '"'; return true;
            case '\\': out += '\\'; return true;
            case '/': out += '/'; return true;
            case 'b': out += '\b'; return true;
            case 'f': out += '\f'; return true;
            case 'n': out += '\n'; return true;
            case 'r': out += '\r'; return true;
            case 't': out += '\t'; return true;
            case 'u': break;
            default: return false;
        }
        unsigned unit;
        if (!CodeUnit(unit)) return false;
        if (unit >= 0xDC00 && unit <= 0xDFFF) return false;  // a low surrogate alone
        if (unit >= 0xD800 && unit <= 0xDBFF) {
            unsigned low;
            if (end_ - p_ < 2 || p_[0] != '\\' || p_[1] != 'u') return false;
            p_ += 2;
            if (!CodeUnit(low) || low < 0xDC00 || low > 0xDFFF) return false;
            // Each half carries ten bits. D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 =
            // 0x1F600.
            unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
        }
        AppendUtf8(out, unit);
        return true;
    }

    /// The length of the well-formed UTF-8 sequence starting at p_, or 0.
    std::size_t Utf8Length() const {
        // Past the end this reads as 0, which no tail test accepts, so a sequence cut off by the
        // end of the text is refused without reading beyond it.
        auto byte = [&](std::ptrdiff_t i) { return i < end_ - p_ ? static_cast<unsigned char>(p_[i]) : 0u; };
        auto tail = [&](std::ptrdiff_t i, unsigned low = 0x80, unsigned high = 0xBF) { return byte(i) >= low && byte(i) <= high; };
        const unsigned lead = byte(0);
        // The leads C0 and C1 are left out because they could only encode ASCII in two bytes.
        if (lead >= 0xC2 && lead <= 0xDF) return tail(1) ? 2 : 0;
        // The narrower second bytes refuse what the lead alone would let through: overlong forms
        // after E0 and F0, surrogates after ED, and code points above 0x10FFFF after F4. The ED
        // test must come before the E1..EF range, which contains it.
        if (lead == 0xE0) return tail(1, 0xA0) && tail(2) ? 3 : 0;
        if (lead == 0xED) return tail(1, 0x80, 0x9F) && tail(2) ? 3 : 0;
        if (lead >= 0xE1 && lead <= 0xEF) return tail(1) && tail(2) ? 3 : 0;
        if (lead == 0xF0) return tail(1, 0x90) && tail(2) && tail(3) ? 4 : 0;
        if (lead >= 0xF1 && lead <= 0xF3) return tail(1) && tail(2) && tail(3) ? 4 : 0;
        if (lead == 0xF4) return tail(1, 0x80, 0x8F) && tail(2) && tail(3) ? 4 : 0;
        return 0;
    }

    // Called with p_ on the opening quote and leaves it after the closing one. The text is
    // appended to `out` with its escapes resolved.
    bool String(std::string& out) {
        ++p_;
        for (;;) {
            const char* run = p_;
            // Plain ASCII is gathered and appended as one run. The loop stops at whatever needs a
            // decision: a quote, a backslash, a control byte, a UTF-8 lead or the end.
            while (p_ != end_ && *p_ != '"' && *p_ != '\\' && static_cast<unsigned char>(*p_) >= 0x20 &&
                   static_cast<unsigned char>(*p_) < 0x80)
                ++p_;
            out.append(run, static_cast<std::size_t>(p_ - run));
            if (p_ == end_) return false;
            const unsigned char c = static_cast<unsigned char>(*p_);
            if (c == '"') {
                ++p_;
                return true;
            }
            if (c == '\\') {
                ++p_;
                if (!Escape(out)) return false;
            } else if (c < 0x20) {
                // JSON allows control characters in a string only as escapes, so a raw line break
                // ends the parse.
                return false;
            } else {
                std::size_t length = Utf8Length();
                if (length == 0) return false;
                out.append(p_, length);
                p_ += length;
            }
        }
    }

    // Walks the number by JSON's grammar first and converts it afterwards, because from_chars
    // alone would accept forms JSON forbids, such as "01" or "inf".
    bool Number(Json& out) {
        const char* start = p_;
        auto digits = [&] {
            const char* first = p_;
            while (p_ != end_ && *p_ >= '0' && *p_ <= '9') ++p_;
            return p_ != first;
        };
        const bool negative = p_ != end_ && *p_ == '-';
        if (negative) ++p_;
        if (p_ == end_) return false;
        // A leading zero stands alone: in "01" the number ends after the 0, and the caller then
        // refuses the 1.
        if (*p_ == '0') ++p_;
        else if (!digits()) return false;
        bool whole = true;
        if (p_ != end_ && *p_ == '.') {
            ++p_;
            if (!digits()) return false;
            whole = false;
        }
        if (p_ != end_ && (*p_ == 'e' || *p_ == 'E')) {
            ++p_;
            if (p_ != end_ && (*p_ == '+' || *p_ == '-')) ++p_;
            if (!digits()) return false;
            whole = false;
        }
        // Whole numbers within 64 bits stay whole; beyond, and decimals, are doubles.
        if (whole) {
            if (negative) {
                std::int64_t v;
                // The digits are already checked, so this fails only when the value is out of
                // range, and the number then goes on to be read as a double.
                if (std::from_chars(start, p_, v).ec == std::errc()) {
                    out = Json(v);
                    return true;
                }
            } else {
                std::uint64_t u;
                if (std::from_chars(start, p_, u).ec == std::errc()) {
                    // 9223372036854775807 stays whole, while 9223372036854775808 still fits the
                    // unsigned type but not the signed one and becomes a double.
                    out = u > static_cast<std::uint64_t>(INT64_MAX) ? Json(static_cast<double>(u)) : Json(static_cast<std::int64_t>(u));
                    return true;
                }
            }
        }
        double d;
        auto [end, ec] = std::from_chars(start, p_, d);
        if (ec == std::errc::result_out_of_range) {
            // Too small for a double reads as what strtod gives (zero or nearly); too large is refused.
            d = std::strtod(std::string(start, p_).c_str(), nullptr);
            if (std::isinf(d)) return false;
        } else if (ec != std::errc() || end != p_) {
            return false;
        }
        out = Json(d);
        return true;
    }

    const char* p_;
    const char* end_;
    // Both stacks are shared by all nesting levels, each level owning the part from its own `from`
    // upwards.
    Json::Array items_;
    Json::Object members_;
};

}  // namespace

std::optional<Json> Json::Parse(std::string_view text) { return Reader(text).Document(); }

std::string Json::Dump(int indent) const {
    return ToNlohmann(*this).dump(indent, ' ', false, Ordered::error_handler_t::replace);
}

// Nothing is converted: the number 1 or the text "true" gives the fallback.
bool Json::AsBool(bool fallback) const {
    if (auto* b = std::get_if<bool>(&value_)) return *b;
    return fallback;
}

std::int64_t Json::AsInt(std::int64_t fallback) const {
    // A double is cut towards zero, so 2.9 gives 2 and -2.9 gives -2. NaN fails both comparisons
    // below and gives the fallback.
    if (auto* i = std::get_if<std::int64_t>(&value_)) return *i;
    // A decimal beyond the 64-bit range has no whole value to give.
    if (auto* d = std::get_if<double>(&value_)) return *d >= -0x1p63 && *d < 0x1p63 ? static_cast<std::int64_t>(*d) : fallback;
    return fallback;
}

double Json::AsDouble(double fallback) const {
    if (auto* d = std::get_if<double>(&value_)) return *d;
    // Whole numbers beyond 2^53 may be rounded here.
    if (auto* i = std::get_if<std::int64_t>(&value_)) return static_cast<double>(*i);
    return fallback;
}

// The static empty string keeps the returned reference valid when the value is not text. Numbers
// are not turned into text.
const std::string& Json::AsString() const {
    static const std::string empty;
    if (auto* s = std::get_if<std::string>(&value_)) return *s;
    return empty;
}

const Json::Array& Json::AsArray() const {
    static const Array empty;
    if (auto* a = std::get_if<Array>(&value_)) return *a;
    return empty;
}

const Json::Object& Json::AsObject() const {
    static const Object empty;
    if (auto* o = std::get_if<Object>(&value_)) return *o;
    return empty;
}

// Anything that is not an array, null included, is replaced by an empty one, and its old value is
// lost.
Json::Array& Json::MutableArray() {
    if (!IsArray()) value_ = Array{};
    return std::get<Array>(value_);
}

Json::Object& Json::MutableObject() {
    if (!IsObject()) value_ = Object{};
    return std::get<Object>(value_);
}

// Searches from the front. A member whose value is null is still found, which tells it apart from
// a missing one. The pointer goes stale when the object grows or the value is replaced by another
// type.
const Json* Json::Find(std::string_view key) const {
    if (auto* o = std::get_if<Object>(&value_))
        for (const auto& [k, v] : *o)
            if (k == key) return &v;
    return nullptr;
}

// A missing key, a null member and a value that is no object all read as null here; use Find where
// the difference matters.
const Json& Json::operator[](std::string_view key) const {
    const Json* j = Find(key);
    return j ? *j : NullJson();
}

const Json& Json::operator[](std::size_t index) const {
    if (auto* a = std::get_if<Array>(&value_))
        if (index < a->size()) return (*a)[index];
    return NullJson();
}

// Counts items or members only: a string has size 0, whatever its length.
std::size_t Json::Size() const {
    if (auto* a = std::get_if<Array>(&value_)) return a->size();
    if (auto* o = std::get_if<Object>(&value_)) return o->size();
    return 0;
}

// An existing key keeps its place and gets the new value; a new one goes to the end. A value that
// was not an object becomes one first.
void Json::Set(std::string key, Json value) {
    Object& o = MutableObject();
    for (auto& [k, v] : o)
        if (k == key) { v = std::move(value); return; }
    o.emplace_back(std::move(key), std::move(value));
}

// Pushing onto a value that is not an array discards it and starts an array with this one item.
void Json::Push(Json value) { MutableArray().push_back(std::move(value)); }

}  // namespace vq
