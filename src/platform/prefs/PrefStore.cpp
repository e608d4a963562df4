#include "platform/prefs/PrefStore.h"

#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <limits>
#include <map>
#include <set>
#include <variant>
#include <vector>

#include "platform/core/Log.h"
#include "platform/prefs/ProfileFolder.h"

namespace vq {
namespace fs = std::filesystem;
namespace {

using Entry = std::variant<std::int32_t, float, std::string>;

// Why an open failed: a file we must move aside, or a reason to keep it untouched.
enum class OpenFailure { None, Damaged, Busy, CannotOpen };

std::string DamagedName(const std::string& path) {
    auto now = std::chrono::system_clock::now();
    std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char stamp[40];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);
    char withMillis[48];
    std::snprintf(withMillis, sizeof withMillis, "%s-%03d", stamp, static_cast<int>(millis));
    std::string name = path + ".damaged-" + withMillis;
    std::error_code ec;
    for (int n = 1; fs::exists(name, ec); ++n) name = path + ".damaged-" + withMillis + "-" + std::to_string(n);
    return name;
}

class Statement {
public:
    Statement(sqlite3* db, const char* sql) { rc_ = sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr); }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    bool Prepared() const { return rc_ == SQLITE_OK; }
    int PrepareCode() const { return rc_; }
    sqlite3_stmt* get() const { return stmt_; }

private:
    sqlite3_stmt* stmt_ = nullptr;
    int rc_;
};

}  // namespace

struct PrefStore::Impl {
    std::string path;
    sqlite3* db = nullptr;
    std::map<std::string, Entry, std::less<>> values;
    std::set<std::string, std::less<>> changedKeys;
    bool clearAll = false;
    bool reportedNoFile = false;

    ~Impl() { Close(); }

    void Close() {
        if (db) sqlite3_close_v2(db);
        db = nullptr;
    }

    std::string Message() const { return db ? sqlite3_errmsg(db) : "out of memory"; }

    static OpenFailure Classify(int rc) {
        switch (rc & 0xff) {
            case SQLITE_OK: return OpenFailure::None;
            case SQLITE_BUSY:
            case SQLITE_LOCKED: return OpenFailure::Busy;
            default: return OpenFailure::Damaged;
        }
    }

    bool Exec(const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

    // Runs a one-column query and gives its rows' texts.
    int Rows(const char* sql, std::vector<std::string>& rows) {
        Statement st(db, sql);
        if (!st.Prepared()) return st.PrepareCode();
        int rc;
        while ((rc = sqlite3_step(st.get())) == SQLITE_ROW) {
            const unsigned char* text = sqlite3_column_text(st.get(), 0);
            rows.emplace_back(text ? reinterpret_cast<const char*>(text) : "");
        }
        return rc == SQLITE_DONE ? SQLITE_OK : rc;
    }

    OpenFailure Fail(int rc, const std::string& what) {
        log::Error("preferences " + path + ": " + what + (rc == SQLITE_OK ? "" : ": " + Message()));
        Close();
        return Classify(rc == SQLITE_OK ? SQLITE_CORRUPT : rc);
    }

    OpenFailure OpenFile() {
        int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        if (rc != SQLITE_OK) {
            OpenFailure failure = Fail(rc, "cannot open");
            std::error_code ec;
            return fs::exists(path, ec) ? failure : OpenFailure::CannotOpen;
        }
        sqlite3_busy_timeout(db, 2000);
        std::vector<std::string> rows;
        if ((rc = Rows("PRAGMA journal_mode=WAL", rows)) != SQLITE_OK) return Fail(rc, "cannot read");
        // Some file systems cannot share the log's memory; the rollback journal is as safe.
        if (rows.empty() || rows[0] != "wal") log::Warning("preferences " + path + ": no write-ahead log here");
        if (!Exec("PRAGMA synchronous=FULL")) return Fail(sqlite3_errcode(db), "cannot set synchronous mode");
        rows.clear();
        if ((rc = Rows("PRAGMA quick_check", rows)) != SQLITE_OK) return Fail(rc, "cannot check");
        if (rows.size() != 1 || rows[0] != "ok") return Fail(SQLITE_CORRUPT, "damaged pages");
        if (OpenFailure schema = CheckSchema(); schema != OpenFailure::None) return schema;
        return LoadEntries();
    }

    OpenFailure CheckSchema() {
        std::vector<std::string> objects, columns;
        int rc = Rows("SELECT name FROM sqlite_master", objects);
        if (rc != SQLITE_OK) return Fail(rc, "cannot read the schema");
        if (objects.empty()) {
            if (Exec("CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value)")) return OpenFailure::None;
            return Fail(sqlite3_errcode(db), "cannot create the table");
        }
        rc = Rows("SELECT name FROM pragma_table_info('prefs')", columns);
        if (rc != SQLITE_OK) return Fail(rc, "cannot read the schema");
        if (columns != std::vector<std::string>{"key", "value"}) return Fail(SQLITE_OK, "not a preference file");
        return OpenFailure::None;
    }

    OpenFailure LoadEntries() {
        Statement st(db, "SELECT key, value FROM prefs");
        if (!st.Prepared()) return Fail(st.PrepareCode(), "cannot read");
        int rc;
        while ((rc = sqlite3_step(st.get())) == SQLITE_ROW) {
            std::string key(reinterpret_cast<const char*>(sqlite3_column_text(st.get(), 0)));
            switch (sqlite3_column_type(st.get(), 1)) {
                case SQLITE_INTEGER: {
                    sqlite3_int64 v = sqlite3_column_int64(st.get(), 1);
                    if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max()) {
                        log::Warning("preferences: entry " + key + " is out of range; ignored");
                        continue;
                    }
                    values[key] = static_cast<std::int32_t>(v);
                    break;
                }
                case SQLITE_FLOAT: values[key] = static_cast<float>(sqlite3_column_double(st.get(), 1)); break;
                case SQLITE_TEXT:
                    values[key] = std::string(reinterpret_cast<const char*>(sqlite3_column_text(st.get(), 1)),
                                              static_cast<std::size_t>(sqlite3_column_bytes(st.get(), 1)));
                    break;
                default: log::Warning("preferences: entry " + key + " has no usable value; ignored");
            }
        }
        if (rc != SQLITE_DONE) {
            values.clear();
            return Fail(rc, "cannot read the entries");
        }
        return OpenFailure::None;
    }

    void MoveAside() {
        std::string aside = DamagedName(path);
        std::error_code ec;
        fs::rename(path, aside, ec);
        if (ec) {
            log::Error("preferences: cannot move " + path + " aside: " + ec.message());
            return;
        }
        fs::rename(path + "-wal", aside + "-wal", ec);
        fs::remove(path + "-shm", ec);
        log::Error("preferences: " + path + " was damaged; moved to " + aside + ", starting empty");
    }

    void Open() {
        OpenFailure failure = OpenFile();
        if (failure == OpenFailure::Damaged) {
            MoveAside();
            failure = OpenFile();
        }
        if (failure != OpenFailure::None) {
            log::Error("preferences: " + path + " is not usable; this run keeps them in memory only");
            values.clear();
        }
    }

    bool Pending() const { return clearAll || !changedKeys.empty(); }

    bool Write() {
        Statement upsert(db, "INSERT INTO prefs(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value");
        Statement erase(db, "DELETE FROM prefs WHERE key = ?1");
        if (!upsert.Prepared() || !erase.Prepared()) return false;
        if (clearAll && !Exec("DELETE FROM prefs")) return false;
        for (const std::string& key : changedKeys) {
            auto it = values.find(key);
            sqlite3_stmt* st = it == values.end() ? erase.get() : upsert.get();
            sqlite3_reset(st);
            sqlite3_bind_text(st, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
            if (it != values.end()) {
                const Entry& e = it->second;
                if (auto* i = std::get_if<std::int32_t>(&e)) sqlite3_bind_int64(st, 2, *i);
                else if (auto* f = std::get_if<float>(&e)) sqlite3_bind_double(st, 2, *f);
                else {
                    const auto& s = std::get<std::string>(e);
                    sqlite3_bind_text(st, 2, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
                }
            }
            if (sqlite3_step(st) != SQLITE_DONE) return false;
        }
        return true;
    }

    void Set(std::string_view key, Entry entry) {
        auto it = values.find(key);
        if (it == values.end()) it = values.emplace(std::string(key), Entry{}).first;
        it->second = std::move(entry);
        changedKeys.emplace(key);
    }

    template <class T>
    T Get(std::string_view key) const {
        auto it = values.find(key);
        if (it == values.end()) return T{};
        const T* value = std::get_if<T>(&it->second);
        return value ? *value : T{};
    }
};

PrefStore::PrefStore(std::string folder) : impl_(std::make_unique<Impl>()) {
    if (folder.empty()) folder = profile::Folder();
    impl_->path = (fs::path(folder) / "prefs.db").string();
    if (profile::EnsureFolder(folder)) impl_->Open();
    else log::Error("preferences: kept in memory only for this run");
}

PrefStore::~PrefStore() {
    if (impl_->Pending()) Flush();
}

const std::string& PrefStore::Path() const { return impl_->path; }

void PrefStore::SetInt(std::string_view key, std::int32_t value) { impl_->Set(key, value); }
void PrefStore::SetFloat(std::string_view key, float value) { impl_->Set(key, value); }
void PrefStore::SetString(std::string_view key, std::string_view value) { impl_->Set(key, std::string(value)); }

std::int32_t PrefStore::GetInt(std::string_view key) const { return impl_->Get<std::int32_t>(key); }
float PrefStore::GetFloat(std::string_view key) const { return impl_->Get<float>(key); }
std::string PrefStore::GetString(std::string_view key) const { return impl_->Get<std::string>(key); }

bool PrefStore::HasKey(std::string_view key) const { return impl_->values.find(key) != impl_->values.end(); }

void PrefStore::DeleteKey(std::string_view key) {
    auto it = impl_->values.find(key);
    if (it == impl_->values.end()) return;
    impl_->values.erase(it);
    impl_->changedKeys.emplace(key);
}

void PrefStore::DeleteAll() {
    impl_->values.clear();
    impl_->changedKeys.clear();
    impl_->clearAll = true;
}

bool PrefStore::Flush() {
    Impl& s = *impl_;
    if (!s.Pending()) return true;
    if (!s.db) {
        if (!s.reportedNoFile) log::Error("preferences: no file to flush to; changes stay in memory");
        s.reportedNoFile = true;
        return false;
    }
    if (!s.Exec("BEGIN IMMEDIATE")) {
        log::Error("preferences: cannot start a flush: " + s.Message());
        return false;
    }
    if (!s.Write() || !s.Exec("COMMIT")) {
        log::Error("preferences: flush failed: " + s.Message());
        s.Exec("ROLLBACK");
        return false;
    }
    s.changedKeys.clear();
    s.clearAll = false;
    return true;
}

}  // namespace vq
