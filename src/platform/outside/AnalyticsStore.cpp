/*
 * Stores analytics events and user properties in two SQLite tables. Open hands the schema to
 * SqliteFile and wraps the resulting file; the other methods each prepare one statement, bind
 * values and run or step it. Events pile up as separate rows with their parameters as JSON text,
 * while a user property keeps just its latest value.
 */
#include "platform/outside/AnalyticsStore.h"

#include <nlohmann/json.hpp>

#include <filesystem>

#include "platform/outside/SqliteFile.h"
#include "platform/prefs/ProfileFolder.h"

namespace vq {
namespace {

// IF NOT EXISTS lets the same script meet an existing database without disturbing its rows.
constexpr const char* kSchema = R"(
CREATE TABLE IF NOT EXISTS events (
    id INTEGER PRIMARY KEY,
    time_ms INTEGER NOT NULL,
    name TEXT NOT NULL,
    parameters TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS user_properties (
    name TEXT PRIMARY KEY,
    value TEXT NOT NULL,
    time_ms INTEGER NOT NULL);
)";

std::string ParametersJson(const std::vector<AnalyticsParameter>& parameters) {
    // The ordered variant keeps parameters in the order given instead of sorting them by name. A
    // repeated name keeps its first place and takes the last value.
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    for (const AnalyticsParameter& parameter : parameters) {
        // Visiting the variant keeps the JSON type: an integer 3 becomes 3, a text "3" stays
        // quoted.
        std::visit([&](const auto& v) { object[parameter.name] = v; }, parameter.value);
    }
    // Compact, on one line. The replace handler puts U+FFFD for invalid UTF-8, where the default
    // handler would throw.
    return object.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

std::string AnalyticsStore::DefaultPath() {
    return (std::filesystem::path(profile::Folder()) / "analytics.db").string();
}

std::unique_ptr<AnalyticsStore> AnalyticsStore::Open(const std::string& path) {
    auto file = SqliteFile::Open(path, kSchema);
    if (!file) return nullptr;
    // make_unique cannot reach the private constructor, hence the plain new.
    return std::unique_ptr<AnalyticsStore>(new AnalyticsStore(std::move(file)));
}

AnalyticsStore::AnalyticsStore(std::unique_ptr<SqliteFile> file) : file_(std::move(file)) {}
// Defined here because the header only forward-declares SqliteFile, and unique_ptr needs the
// complete type to delete it.
AnalyticsStore::~AnalyticsStore() = default;

bool AnalyticsStore::AddEvent(std::int64_t timeMs, const std::string& name,
                              const std::vector<AnalyticsParameter>& parameters) {
    auto insert = file_->Prepare("INSERT INTO events (time_ms, name, parameters) VALUES (?, ?, ?)");
    // Parameters are numbered from 1 when binding, whereas the result columns read below start at
    // 0.
    return insert.Bind(1, timeMs).Bind(2, name).Bind(3, ParametersJson(parameters)).Run();
}

bool AnalyticsStore::SetUserProperty(std::int64_t timeMs, const std::string& name, const std::string& value) {
    // The name is the primary key, so setting a property again overwrites its value and time;
    // "excluded" is the row that failed to insert.
    auto upsert = file_->Prepare(
        "INSERT INTO user_properties (name, value, time_ms) VALUES (?, ?, ?) "
        "ON CONFLICT(name) DO UPDATE SET value = excluded.value, time_ms = excluded.time_ms");
    return upsert.Bind(1, name).Bind(2, value).Bind(3, timeMs).Run();
}

std::vector<AnalyticsRecord> AnalyticsStore::Events() {
    std::vector<AnalyticsRecord> records;
    // Ordered by id rather than time_ms, so the insertion order survives a wall clock that was set
    // back.
    auto select = file_->Prepare("SELECT time_ms, name, parameters FROM events ORDER BY id");
    while (select.Step()) records.push_back({select.Int(0), select.Text(1), select.Text(2)});
    return records;
}

std::vector<UserPropertyRecord> AnalyticsStore::UserProperties() {
    std::vector<UserPropertyRecord> records;
    auto select = file_->Prepare("SELECT time_ms, name, value FROM user_properties ORDER BY name");
    while (select.Step()) records.push_back({select.Int(0), select.Text(1), select.Text(2)});
    return records;
}

bool AnalyticsStore::Clear() { return file_->Exec("DELETE FROM events; DELETE FROM user_properties;"); }

}  // namespace vq
