#include "platform/json/Json.h"

#include <nlohmann/json.hpp>

namespace vq {
namespace {

using Ordered = nlohmann::ordered_json;

Json FromNlohmann(const Ordered& j) {
    switch (j.type()) {
        case Ordered::value_t::boolean: return Json(j.get<bool>());
        case Ordered::value_t::number_integer: return Json(j.get<std::int64_t>());
        case Ordered::value_t::number_unsigned: {
            auto u = j.get<std::uint64_t>();
            return u > static_cast<std::uint64_t>(INT64_MAX) ? Json(static_cast<double>(u)) : Json(static_cast<std::int64_t>(u));
        }
        case Ordered::value_t::number_float: return Json(j.get<double>());
        case Ordered::value_t::string: return Json(j.get<std::string>());
        case Ordered::value_t::array: {
            Json::Array a;
            a.reserve(j.size());
            for (const auto& e : j) a.push_back(FromNlohmann(e));
            return Json(std::move(a));
        }
        case Ordered::value_t::object: {
            Json::Object o;
            o.reserve(j.size());
            for (auto it = j.begin(); it != j.end(); ++it) o.emplace_back(it.key(), FromNlohmann(it.value()));
            return Json(std::move(o));
        }
        default: return Json();
    }
}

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
            for (const auto& [k, v] : j.AsObject()) o[k] = ToNlohmann(v);
            return o;
        }
        default: return nullptr;
    }
}

const Json& NullJson() {
    static const Json null;
    return null;
}

// Hostile text may nest deeper than a recursive walk can go; refuse it up front.
bool NestsTooDeep(std::string_view text) {
    constexpr int kMaxDepth = 256;
    int depth = 0;
    bool inString = false, escaped = false;
    for (char c : text) {
        if (inString) {
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > kMaxDepth) return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

}  // namespace

std::optional<Json> Json::Parse(std::string_view text) {
    if (NestsTooDeep(text)) return std::nullopt;
    Ordered j = Ordered::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
    if (j.is_discarded()) return std::nullopt;
    return FromNlohmann(j);
}

std::string Json::Dump(int indent) const {
    return ToNlohmann(*this).dump(indent, ' ', false, Ordered::error_handler_t::replace);
}

bool Json::AsBool(bool fallback) const {
    if (auto* b = std::get_if<bool>(&value_)) return *b;
    return fallback;
}

std::int64_t Json::AsInt(std::int64_t fallback) const {
    if (auto* i = std::get_if<std::int64_t>(&value_)) return *i;
    // A decimal beyond the 64-bit range has no whole value to give.
    if (auto* d = std::get_if<double>(&value_)) return *d >= -0x1p63 && *d < 0x1p63 ? static_cast<std::int64_t>(*d) : fallback;
    return fallback;
}

double Json::AsDouble(double fallback) const {
    if (auto* d = std::get_if<double>(&value_)) return *d;
    if (auto* i = std::get_if<std::int64_t>(&value_)) return static_cast<double>(*i);
    return fallback;
}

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

Json::Array& Json::MutableArray() {
    if (!IsArray()) value_ = Array{};
    return std::get<Array>(value_);
}

Json::Object& Json::MutableObject() {
    if (!IsObject()) value_ = Object{};
    return std::get<Object>(value_);
}

const Json* Json::Find(std::string_view key) const {
    if (auto* o = std::get_if<Object>(&value_))
        for (const auto& [k, v] : *o)
            if (k == key) return &v;
    return nullptr;
}

const Json& Json::operator[](std::string_view key) const {
    const Json* j = Find(key);
    return j ? *j : NullJson();
}

const Json& Json::operator[](std::size_t index) const {
    if (auto* a = std::get_if<Array>(&value_))
        if (index < a->size()) return (*a)[index];
    return NullJson();
}

std::size_t Json::Size() const {
    if (auto* a = std::get_if<Array>(&value_)) return a->size();
    if (auto* o = std::get_if<Object>(&value_)) return o->size();
    return 0;
}

void Json::Set(std::string key, Json value) {
    Object& o = MutableObject();
    for (auto& [k, v] : o)
        if (k == key) { v = std::move(value); return; }
    o.emplace_back(std::move(key), std::move(value));
}

void Json::Push(Json value) { MutableArray().push_back(std::move(value)); }

}  // namespace vq
