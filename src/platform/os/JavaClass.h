#pragma once
// A small stand-in for the phone system's Java class bridge: named classes with typed static
// methods, called by class and method name. A missing class or method gives an error result
// (and a line in the log), never a crash. Two classes are always there:
//   "android.os.SystemClock":            long elapsedRealtime()  -> boot clock, milliseconds
//   "android.content.pm.PackageManager": bool getLaunchIntentForPackage(package)
//                                        -> the package is listed in "os.installed_packages"
// Other engine code adds its own classes with java::DefineClass (e.g. the maker's plugin).
// Main thread only, like the bridge it stands for.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace vq {

template <class T>
struct JavaResult {
    T value{};
    std::string error;  ///< empty when the call reached a method
    bool Ok() const { return error.empty(); }
};

class JavaClass {
public:
    using LongMethod = std::function<std::int64_t()>;
    using BoolMethod = std::function<bool(std::string_view)>;
    using StringMethod = std::function<std::string(std::string_view)>;
    using VoidMethod = std::function<void(std::int64_t)>;

    explicit JavaClass(std::string name) : name_(std::move(name)) {}
    const std::string& Name() const { return name_; }

    /// Adds or replaces a static method of that shape.
    void DefineStaticLong(std::string method, LongMethod body);
    void DefineStaticBool(std::string method, BoolMethod body);
    void DefineStaticString(std::string method, StringMethod body);
    void DefineStaticVoid(std::string method, VoidMethod body);

    JavaResult<std::int64_t> CallStaticLong(std::string_view method) const;
    JavaResult<bool> CallStaticBool(std::string_view method, std::string_view argument) const;
    JavaResult<std::string> CallStaticString(std::string_view method, std::string_view argument = {}) const;
    /// The value is true when the method ran.
    JavaResult<bool> CallStaticVoid(std::string_view method, std::int64_t argument = 0) const;

private:
    template <class Result, class Methods, class... Args>
    JavaResult<Result> Call(const Methods& methods, std::string_view kind, std::string_view method, Args&&... args) const;

    std::string name_;
    std::map<std::string, LongMethod, std::less<>> longs_;
    std::map<std::string, BoolMethod, std::less<>> bools_;
    std::map<std::string, StringMethod, std::less<>> strings_;
    std::map<std::string, VoidMethod, std::less<>> voids_;
};

namespace java {

/// The class of that name, or nullptr (with an error in the log).
JavaClass* FindClass(std::string_view name);
/// The class of that name, made empty first when it does not exist yet.
JavaClass& DefineClass(std::string_view name);

/// One-step calls: find the class, then call; a missing class is an error result.
JavaResult<std::int64_t> CallStaticLong(std::string_view className, std::string_view method);
JavaResult<bool> CallStaticBool(std::string_view className, std::string_view method, std::string_view argument);
JavaResult<std::string> CallStaticString(std::string_view className, std::string_view method,
                                         std::string_view argument = {});

}  // namespace java
}  // namespace vq
