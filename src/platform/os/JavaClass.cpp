/*
 * Keeps a process-wide table of named classes, each holding one map of callable bodies per method
 * shape, and calls them by name. A call through the java functions goes to WithClass, which asks
 * FindClass for the class and passes it to the matching JavaClass method; that one picks the map
 * and leaves lookup and error handling to the shared Call template. The table is built on first
 * use, with the system classes put in before a caller can see it. Its mutex guards the class
 * table, not the method maps inside a class.
 */
#include "platform/os/JavaClass.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <type_traits>

#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/os/BootClock.h"

namespace vq {

void JavaClass::DefineStaticLong(std::string method, LongMethod body) { longs_[std::move(method)] = std::move(body); }
void JavaClass::DefineStaticBool(std::string method, BoolMethod body) { bools_[std::move(method)] = std::move(body); }
void JavaClass::DefineStaticString(std::string method, StringMethod body) {
    strings_[std::move(method)] = std::move(body);
}
void JavaClass::DefineStaticVoid(std::string method, VoidMethod body) { voids_[std::move(method)] = std::move(body); }

// Shared by the four typed calls. Result is the type handed back to the caller, which for void
// methods is bool, as there is no value to return. The kind is used for the error text alone.
template <class Result, class Methods, class... Args>
JavaResult<Result> JavaClass::Call(const Methods& methods, std::string_view kind, std::string_view method,
                                   Args&&... args) const {
    // The maps compare with std::less<>, so a string_view is looked up without building a string.
    auto it = methods.find(method);
    if (it == methods.end()) {
        JavaResult<Result> missing;
        missing.error = "no static " + std::string(kind) + " method " + std::string(method) + " in class " + name_;
        log::Error("Java bridge: " + missing.error);
        return missing;
    }
    // The call inside decltype is not evaluated; it just yields the body's return type, so the
    // body runs once, in the branch chosen at compile time.
    if constexpr (std::is_void_v<decltype(it->second(std::forward<Args>(args)...))>) {
        it->second(std::forward<Args>(args)...);
        return {true, ""};
    } else {
        return {it->second(std::forward<Args>(args)...), ""};
    }
}

JavaResult<std::int64_t> JavaClass::CallStaticLong(std::string_view method) const {
    return Call<std::int64_t>(longs_, "long", method);
}
JavaResult<bool> JavaClass::CallStaticBool(std::string_view method, std::string_view argument) const {
    return Call<bool>(bools_, "bool", method, argument);
}
JavaResult<std::string> JavaClass::CallStaticString(std::string_view method, std::string_view argument) const {
    return Call<std::string>(strings_, "string", method, argument);
}
JavaResult<bool> JavaClass::CallStaticVoid(std::string_view method, std::int64_t argument) const {
    return Call<bool>(voids_, "void", method, argument);
}

namespace java {
namespace {

struct Registry {
    std::mutex mutex;
    std::map<std::string, std::unique_ptr<JavaClass>, std::less<>> classes;

    // An existing class comes back with its methods intact. Classes are held by unique_ptr and
    // none is removed here, so the reference stays valid after the lock is released and while the
    // table grows.
    JavaClass& Define(std::string_view name) {
        std::lock_guard lock(mutex);
        auto it = classes.find(name);
        if (it == classes.end()) it = classes.emplace(std::string(name), std::make_unique<JavaClass>(std::string(name))).first;
        return *it->second;
    }
};

// Takes the registry as a parameter because it runs inside TheRegistry's call_once; going through
// DefineClass would enter that same call_once again and hang.
void DefineSystemClasses(Registry& registry) {
    registry.Define("android.os.SystemClock").DefineStaticLong("elapsedRealtime", [] {
        return os::BootClockMilliseconds();
    });
    registry.Define("android.content.pm.PackageManager")
        .DefineStaticBool("getLaunchIntentForPackage", [](std::string_view package) {
            // Read anew on each call, so a changed setting counts from the next query.
            auto installed = settings::GetList("os.installed_packages");
            return std::find(installed.begin(), installed.end(), package) != installed.end();
        });
}

Registry& TheRegistry() {
    static Registry registry;
    static std::once_flag once;
    std::call_once(once, [] { DefineSystemClasses(registry); });
    return registry;
}

template <class Result, class Call>
JavaResult<Result> WithClass(std::string_view className, Call call) {
    // FindClass has released the mutex by the time the body runs, so a method body may itself find
    // or define classes; the mutex is not recursive.
    if (JavaClass* found = FindClass(className)) return call(*found);
    // Not logged here, since FindClass has already done so.
    return {Result{}, "no class " + std::string(className)};
}

}  // namespace

JavaClass* FindClass(std::string_view name) {
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    auto it = registry.classes.find(name);
    if (it != registry.classes.end()) return it->second.get();
    log::Error("Java bridge: no class " + std::string(name));
    return nullptr;
}

JavaClass& DefineClass(std::string_view name) { return TheRegistry().Define(name); }

JavaResult<std::int64_t> CallStaticLong(std::string_view className, std::string_view method) {
    return WithClass<std::int64_t>(className, [&](JavaClass& c) { return c.CallStaticLong(method); });
}
JavaResult<bool> CallStaticBool(std::string_view className, std::string_view method, std::string_view argument) {
    return WithClass<bool>(className, [&](JavaClass& c) { return c.CallStaticBool(method, argument); });
}
JavaResult<std::string> CallStaticString(std::string_view className, std::string_view method,
                                         std::string_view argument) {
    return WithClass<std::string>(className, [&](JavaClass& c) { return c.CallStaticString(method, argument); });
}

}  // namespace java
}  // namespace vq
