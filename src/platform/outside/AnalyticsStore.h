#pragma once
// The local analytics record: every event with its time and parameters, and the user
// properties, in the SQLite file "analytics.db" of a profile folder. One insert per event.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/outside/AnalyticsClient.h"

namespace vq {

class SqliteFile;

struct AnalyticsRecord {
    std::int64_t timeMs = 0;  ///< wall clock, milliseconds since 1970 (UTC)
    std::string name;
    std::string parametersJson;  ///< an object, "{}" without parameters
};

struct UserPropertyRecord {
    std::int64_t timeMs = 0;
    std::string name;
    std::string value;
};

class AnalyticsStore {
public:
    /// "analytics.db" in the profile folder in use.
    static std::string DefaultPath();
    /// Nothing when the file cannot be opened or created (logged).
    static std::unique_ptr<AnalyticsStore> Open(const std::string& path);
    ~AnalyticsStore();

    bool AddEvent(std::int64_t timeMs, const std::string& name, const std::vector<AnalyticsParameter>& parameters);
    bool SetUserProperty(std::int64_t timeMs, const std::string& name, const std::string& value);
    /// Oldest first.
    std::vector<AnalyticsRecord> Events();
    std::vector<UserPropertyRecord> UserProperties();
    bool Clear();

private:
    explicit AnalyticsStore(std::unique_ptr<SqliteFile> file);
    std::unique_ptr<SqliteFile> file_;
};

}  // namespace vq
