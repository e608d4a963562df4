/*
 * Defines the static methods of a Java class and answers them from settings, the system locale,
 * the vibrator and an imitated referrer fetch. The caller starts the fetch and then asks for its
 * state until that leaves the waiting value. The referrer object outlives a registration, so
 * registering again resets it first.
 */
#include "platform/outside/NativePlugin.h"

#include <algorithm>
#include <cctype>
#include <mutex>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/os/JavaClass.h"
#include "platform/os/Locale.h"
#include "platform/outside/BackgroundWorker.h"
#include "platform/outside/Vibrator.h"

namespace vq {
namespace {

constexpr int kWaiting = 0;
constexpr int kAvailable = 1;
constexpr int kNotSupported = 2;

// Taking each character as unsigned matters: std::tolower is undefined for negative values other
// than EOF.
std::string Lower(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// A configured country is returned as written; only the locale's territory is put in lower case.
std::string Country() {
    const std::string configured = settings::Get("plugin.country");
    if (!configured.empty()) return configured;
    return Lower(os::SystemLocale().territory);
}

// The install referrer as the plugin's background fetch leaves it.
class Referrer {
public:
    void Start() {
        {
            std::lock_guard lock(mutex_);
            // Only the first call starts a fetch; later ones do nothing until Forget.
            if (started_) return;
            started_ = true;
        }
        std::string url = settings::Get("plugin.referrer");
        // A referrer outranks the state setting. With no referrer and "plugin.referrer_state" at
        // 3, the state stays 0 during the delay and then becomes 3. Settings are read now, so
        // changes during the wait have no effect.
        const std::int64_t state = url.empty() ? settings::GetInt("plugin.referrer_state", kNotSupported) : kAvailable;
        const auto delay = std::chrono::milliseconds(std::max(0, settings::GetInt("plugin.referrer_delay_ms", 400)));
        worker_.Post(
            [this, state, url = std::move(url)] {
                // State and text change under one lock, so a caller that has seen state 1 finds
                // the text in place.
                std::lock_guard lock(mutex_);
                state_ = state;
                url_ = url;
            },
            delay);
    }
    std::int64_t State() {
        std::lock_guard lock(mutex_);
        return state_;
    }
    std::string Url() {
        std::lock_guard lock(mutex_);
        return url_;
    }
    /// Back to before the first Start (a new registration).
    void Forget() {
        // The wait comes before the lock because the worker's job takes the same mutex; waiting
        // with it held could deadlock.
        worker_.WaitIdle();
        std::lock_guard lock(mutex_);
        started_ = false;
        state_ = kWaiting;
        url_.clear();
    }

private:
    std::mutex mutex_;
    bool started_ = false;
    std::int64_t state_ = kWaiting;
    std::string url_;
    // Declared last so that it is destroyed first, while the members its job writes still exist.
    BackgroundWorker worker_{"install referrer"};
};

Referrer& TheReferrer() {
    static Referrer referrer;
    return referrer;
}

}  // namespace

void RegisterNativePlugin() {
    TheReferrer().Forget();
    JavaClass& plugin = java::DefineClass(kNativePluginClass);
    plugin.DefineStaticVoid("Instantiate", [](std::int64_t) { log::Info("native plugin: ready"); });
    plugin.DefineStaticString("Get_Country", [](std::string_view) { return Country(); });
    plugin.DefineStaticVoid("vibrator_Start", [](std::int64_t ms) { Vibrator::Vibrate(ms); });
    plugin.DefineStaticVoid("Get_Referrer_Start", [](std::int64_t) { TheReferrer().Start(); });
    plugin.DefineStaticLong("Get_Referrer_State_Value", [] { return TheReferrer().State(); });
    plugin.DefineStaticString("Get_referrerUrl_Value", [](std::string_view) { return TheReferrer().Url(); });
}

}  // namespace vq
