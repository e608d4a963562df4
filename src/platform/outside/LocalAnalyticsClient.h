#pragma once
// The analytics client of a desktop build: it keeps every event in the profile's own
// analytics store (AnalyticsStore), written on a background thread so a frame never waits.
// The readiness check answers Available once the store is open, Unavailable when it cannot
// be opened or the setting "analytics.available" is false.
#include <memory>
#include <string>

#include "platform/outside/AnalyticsClient.h"
#include "platform/outside/BackgroundWorker.h"

namespace vq {

class AnalyticsStore;

class LocalAnalyticsClient final : public AnalyticsClient {
public:
    /// The store's file; empty: "analytics.db" in the profile folder in use when first needed.
    explicit LocalAnalyticsClient(std::string path = {});
    ~LocalAnalyticsClient() override;

    void CheckReadiness(ReadinessHandler done) override;
    bool LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters = {}) override;
    bool SetUserProperty(std::string_view name, std::string_view value) override;

    /// Blocks until everything logged so far is in the store.
    void Flush() { worker_.WaitIdle(); }

private:
    /// Worker thread only: the store, opened on first use (nullptr when it cannot be).
    AnalyticsStore* Store();

    std::string path_;
    std::unique_ptr<AnalyticsStore> store_;
    bool opened_ = false;
    BackgroundWorker worker_;  // last: stops before the store closes
};

}  // namespace vq
