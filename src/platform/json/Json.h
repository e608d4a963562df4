#pragma once
// A JSON value tree the game can read without a third-party header.
// Objects keep the order in which their members were written.
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace vq {

class Json {
public:
    enum class Type { Null, Bool, Int, Double, String, Array, Object };
    using Array = std::vector<Json>;
    using Object = std::vector<std::pair<std::string, Json>>;

    Json() = default;
    Json(std::nullptr_t) {}
    Json(bool b) : value_(b) {}
    Json(int v) : value_(static_cast<std::int64_t>(v)) {}
    Json(std::int64_t v) : value_(v) {}
    Json(double v) : value_(v) {}
    Json(const char* s) : value_(std::string(s)) {}
    Json(std::string s) : value_(std::move(s)) {}
    Json(Array a) : value_(std::move(a)) {}
    Json(Object o) : value_(std::move(o)) {}

    /// Parses text; malformed text yields nothing.
    static std::optional<Json> Parse(std::string_view text);
    std::string Dump(int indent = -1) const;

    Type GetType() const { return static_cast<Type>(value_.index()); }
    bool IsNull() const { return GetType() == Type::Null; }
    bool IsBool() const { return GetType() == Type::Bool; }
    bool IsInt() const { return GetType() == Type::Int; }
    bool IsNumber() const { return IsInt() || GetType() == Type::Double; }
    bool IsString() const { return GetType() == Type::String; }
    bool IsArray() const { return GetType() == Type::Array; }
    bool IsObject() const { return GetType() == Type::Object; }

    // Readers that fall back to a default when the value has another type.
    bool AsBool(bool fallback = false) const;
    std::int64_t AsInt(std::int64_t fallback = 0) const;
    double AsDouble(double fallback = 0.0) const;
    float AsFloat(float fallback = 0.0f) const { return static_cast<float>(AsDouble(fallback)); }
    const std::string& AsString() const;
    const Array& AsArray() const;
    const Object& AsObject() const;
    Array& MutableArray();
    Object& MutableObject();

    /// Member of an object, or nullptr when absent or not an object.
    const Json* Find(std::string_view key) const;
    bool Has(std::string_view key) const { return Find(key) != nullptr; }
    /// Member of an object, or a shared null value.
    const Json& operator[](std::string_view key) const;
    /// Element of an array, or a shared null value.
    const Json& operator[](std::size_t index) const;
    std::size_t Size() const;

    // Typed member lookups with defaults, for authored fields.
    bool Get(std::string_view key, bool fallback) const { const Json* j = Find(key); return j ? j->AsBool(fallback) : fallback; }
    int Get(std::string_view key, int fallback) const {
        const Json* j = Find(key);
        const std::int64_t v = j ? j->AsInt(fallback) : fallback;
        return v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max() ? static_cast<int>(v) : fallback;
    }
    float Get(std::string_view key, float fallback) const { const Json* j = Find(key); return j ? j->AsFloat(fallback) : fallback; }
    double Get(std::string_view key, double fallback) const { const Json* j = Find(key); return j ? j->AsDouble(fallback) : fallback; }
    std::string Get(std::string_view key, const char* fallback) const { const Json* j = Find(key); return j && j->IsString() ? j->AsString() : std::string(fallback); }

    /// Sets a member of an object (turning a null into an object), keeping member order.
    void Set(std::string key, Json value);
    /// Appends to an array (turning a null into an array).
    void Push(Json value);

    bool operator==(const Json& o) const { return value_ == o.value_; }

private:
    std::variant<std::nullptr_t, bool, std::int64_t, double, std::string, Array, Object> value_;
};

}  // namespace vq
