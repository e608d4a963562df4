#pragma once
// An analytics client that a test reads: it keeps events and user properties in memory,
// answers the readiness check as told (on another thread, like the service), and can be made
// to refuse every call, as a broken service would.
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "platform/outside/AnalyticsClient.h"
#include "platform/outside/BackgroundWorker.h"

namespace vq {

class ScriptedAnalyticsClient final : public AnalyticsClient {
public:
    struct Event {
        std::string name;
        std::vector<AnalyticsParameter> parameters;
    };

    ScriptedAnalyticsClient() : worker_("scripted analytics") {}

    void CheckReadiness(ReadinessHandler done) override;
    bool LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters = {}) override;
    bool SetUserProperty(std::string_view name, std::string_view value) override;

    void SetReadiness(AnalyticsReadiness answer);
    void SetRefusing(bool refusing);
    std::vector<Event> Events() const;
    std::vector<std::string> EventNames() const;
    std::map<std::string, std::string> UserProperties() const;
    /// Blocks until the readiness answers asked for so far have been given.
    void WaitIdle() { worker_.WaitIdle(); }

private:
    mutable std::mutex mutex_;
    AnalyticsReadiness readiness_ = AnalyticsReadiness::Available;
    bool refusing_ = false;
    std::vector<Event> events_;
    std::map<std::string, std::string> properties_;
    BackgroundWorker worker_;
};

}  // namespace vq
