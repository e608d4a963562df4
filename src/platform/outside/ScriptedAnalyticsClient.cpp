/*
 * Stands in for an analytics service by keeping accepted events and properties in memory. Both
 * logging calls apply the same steps: the refusing switch first, then the name and value rules,
 * and only a call without a problem is stored. Readiness answers go through worker_, and mutex_
 * guards the state that the test and the caller share.
 */
#include "platform/outside/ScriptedAnalyticsClient.h"

#include "platform/core/Log.h"

namespace vq {

void ScriptedAnalyticsClient::CheckReadiness(ReadinessHandler done) {
    AnalyticsReadiness answer;
    {
        std::lock_guard lock(mutex_);
        answer = readiness_;
    }
    // The answer was copied when the check was made, so a later SetReadiness does not change it.
    // The handler runs without mutex_ held and may call back into this client.
    worker_.Post([answer, done = std::move(done)] {
        if (done) done(answer);
    });
}

bool ScriptedAnalyticsClient::LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) {
    std::lock_guard lock(mutex_);
    // An empty problem means the call is accepted; a refused one leaves nothing in events_.
    const std::string problem = refusing_ ? "the service refuses every call" : AnalyticsProblem(name, parameters);
    if (!problem.empty()) {
        log::Warning("analytics: refused: " + problem);
        return false;
    }
    events_.push_back({std::string(name), parameters});
    return true;
}

bool ScriptedAnalyticsClient::SetUserProperty(std::string_view name, std::string_view value) {
    std::lock_guard lock(mutex_);
    const std::string problem = refusing_ ? "the service refuses every call" : UserPropertyProblem(name, value);
    if (!problem.empty()) {
        log::Warning("analytics: refused: " + problem);
        return false;
    }
    // Setting a property again replaces its value, so only the latest is kept.
    properties_[std::string(name)] = std::string(value);
    return true;
}

void ScriptedAnalyticsClient::SetReadiness(AnalyticsReadiness answer) {
    std::lock_guard lock(mutex_);
    readiness_ = answer;
}

void ScriptedAnalyticsClient::SetRefusing(bool refusing) {
    std::lock_guard lock(mutex_);
    refusing_ = refusing;
}

std::vector<ScriptedAnalyticsClient::Event> ScriptedAnalyticsClient::Events() const {
    std::lock_guard lock(mutex_);
    return events_;
}

std::vector<std::string> ScriptedAnalyticsClient::EventNames() const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> names;
    for (const auto& event : events_) names.push_back(event.name);
    return names;
}

std::map<std::string, std::string> ScriptedAnalyticsClient::UserProperties() const {
    std::lock_guard lock(mutex_);
    return properties_;
}

}  // namespace vq
