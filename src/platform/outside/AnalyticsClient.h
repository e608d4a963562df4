#pragma once
// The analytics client: a readiness check that finishes on another thread, events with named
// parameters, and user properties. Names follow the analytics service's rules (see
// AnalyticsProblem); a call that breaks them is refused with a warning in the log and false,
// the way the service's client reports an error, and never throws.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace vq {

enum class AnalyticsReadiness { Available, Unavailable };

using AnalyticsValue = std::variant<std::int64_t, double, std::string>;

struct AnalyticsParameter {
    std::string name;
    AnalyticsValue value;
};

/// Why the service would refuse this event, or empty when it is fine: names of 1 to 40
/// letters, digits and underscores starting with a letter, no "firebase_", "google_" or "ga_"
/// prefix; at most 25 parameters with such names; text values of at most 100 bytes.
std::string AnalyticsProblem(std::string_view event, const std::vector<AnalyticsParameter>& parameters);
/// The same for a user property: a name of at most 24 such characters, a value of at most 36 bytes.
std::string UserPropertyProblem(std::string_view name, std::string_view value);

class AnalyticsClient {
public:
    using ReadinessHandler = std::function<void(AnalyticsReadiness)>;

    virtual ~AnalyticsClient() = default;

    /// The client in use: the local one unless one was installed.
    static AnalyticsClient& Shared();
    /// Replaces the client in use (tests, another backend); nullptr goes back to the default.
    static void Install(std::unique_ptr<AnalyticsClient> client);

    /// Checks that the service can be used; `done` runs once, on another thread.
    virtual void CheckReadiness(ReadinessHandler done) = 0;
    /// Records one event; false when it was refused. Never waits for a store or a network.
    virtual bool LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters = {}) = 0;
    virtual bool SetUserProperty(std::string_view name, std::string_view value) = 0;
};

}  // namespace vq
