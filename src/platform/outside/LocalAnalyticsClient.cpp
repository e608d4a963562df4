/*
 * Checks each event or property on the caller's thread, then queues the write on the worker, whose
 * first job opens the store. A true result from LogEvent or SetUserProperty therefore means
 * accepted, not written. The store pointer and its opened flag are touched only by worker jobs, so
 * they need no lock.
 */
#include "platform/outside/LocalAnalyticsClient.h"

#include <chrono>

#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/outside/AnalyticsStore.h"

namespace vq {
namespace {

std::int64_t NowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

bool Refused(const std::string& problem) {
    if (problem.empty()) return false;
    log::Warning("analytics: refused: " + problem);
    return true;
}

}  // namespace

LocalAnalyticsClient::LocalAnalyticsClient(std::string path) : path_(std::move(path)), worker_("analytics") {}
LocalAnalyticsClient::~LocalAnalyticsClient() = default;

AnalyticsStore* LocalAnalyticsClient::Store() {
    // The flag is set before the attempt, so a failed open is not tried again: later events are
    // still accepted but go nowhere.
    if (!opened_) {
        opened_ = true;
        store_ = AnalyticsStore::Open(path_.empty() ? AnalyticsStore::DefaultPath() : path_);
    }
    return store_.get();
}

void LocalAnalyticsClient::CheckReadiness(ReadinessHandler done) {
    // Read on the calling thread, while the handler runs on the worker. The setting affects this
    // answer only; logging does not look at it.
    const bool allowed = settings::GetBool("analytics.available", true);
    worker_.Post([this, allowed, done = std::move(done)] {
        const bool ready = allowed && Store() != nullptr;
        if (!ready) log::Warning("analytics: the local analytics store is unavailable");
        if (done) done(ready ? AnalyticsReadiness::Available : AnalyticsReadiness::Unavailable);
    });
}

bool LocalAnalyticsClient::LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) {
    if (Refused(AnalyticsProblem(name, parameters))) return false;
    // The time is taken while the job is built, so it is the moment of the call, however late the
    // write. Name is copied because the view may not outlive the call.
    worker_.Post([this, time = NowMs(), name = std::string(name), parameters] {
        if (auto* store = Store()) store->AddEvent(time, name, parameters);
    });
    return true;
}

bool LocalAnalyticsClient::SetUserProperty(std::string_view name, std::string_view value) {
    if (Refused(UserPropertyProblem(name, value))) return false;
    worker_.Post([this, time = NowMs(), name = std::string(name), value = std::string(value)] {
        if (auto* store = Store()) store->SetUserProperty(time, name, value);
    });
    return true;
}

}  // namespace vq
