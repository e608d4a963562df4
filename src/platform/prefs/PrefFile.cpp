/*
 * Keeps preferences as typed key and value rows in one SQLite table. Open checks the file and
 * loads it whole, falling back to a read without writing when the file cannot be opened for
 * writing; Apply stores a PrefBatch in a single transaction, opening the file again if need be;
 * MoveAside renames a damaged file so that a new one can take its place. The methods share `db_`
 * and `writable_`, which is true only while `db_` is a connection fully set up for writing.
 * SQLite's result codes are boiled down to a few outcomes that tell the caller whether to wait, go
 * on in memory or give the file up.
 */
#include "platform/prefs/PrefFile.h"

#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <limits>
#include <vector>

#include "platform/core/Log.h"

namespace vq {
namespace fs = std::filesystem;
namespace {

// How long SQLite keeps trying for a lock held by another connection before it answers busy.
constexpr int kBusyWaitMs = 100;

// What an SQLite result code says about the file.
enum class Verdict { Fine, Busy, Damaged, CannotWrite };

Verdict VerdictOf(int rc) {
    // The low byte is the primary code and the higher bits give detail: SQLITE_BUSY_SNAPSHOT is
    // 517, and 517 & 0xff is 5, SQLITE_BUSY.
    switch (rc & 0xff) {
        case SQLITE_OK:
        case SQLITE_DONE:
        case SQLITE_ROW: return Verdict::Fine;
        case SQLITE_BUSY:
        case SQLITE_LOCKED: return Verdict::Busy;
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB: return Verdict::Damaged;
        default: return Verdict::CannotWrite;
    }
}

// Builds a name from the UTC time to the millisecond, so that earlier damaged files are not
// overwritten.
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
    // If the name is taken, -1, -2 and so on are tried. A failed check reads as "does not exist"
    // and ends the loop.
    for (int n = 1; fs::exists(name, ec); ++n) name = path + ".damaged-" + withMillis + "-" + std::to_string(n);
    return name;
}

// A file name as an SQLite URI: the characters a URI gives a meaning are escaped.
std::string UriOf(const std::string& path) {
    std::string uri = "file:";
    for (char c : path) {
        // Unescaped, a ? would start the parameters and a # would cut the name off. "a?b" becomes
        // "file:a%3Fb".
        if (c == '%' || c == '?' || c == '#') {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", static_cast<unsigned char>(c));
            uri += hex;
        } else {
            uri += c;
        }
    }
    return uri;
}

// Owns a prepared statement and finalizes it when it goes out of scope, on early returns too.
// Check PrepareCode before use: after a failure get() is null, which finalizing accepts.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) { rc_ = sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr); }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    int PrepareCode() const { return rc_; }
    sqlite3_stmt* get() const { return stmt_; }

private:
    sqlite3_stmt* stmt_ = nullptr;
    int rc_;
};

// Runs a one-column query and gives its rows' texts.
int Rows(sqlite3* db, const char* sql, std::vector<std::string>& rows) {
    Statement st(db, sql);
    if (st.PrepareCode() != SQLITE_OK) return st.PrepareCode();
    int rc;
    while ((rc = sqlite3_step(st.get())) == SQLITE_ROW) {
        const unsigned char* text = sqlite3_column_text(st.get(), 0);
        rows.emplace_back(text ? reinterpret_cast<const char*>(text) : "");
    }
    // Turns the normal end of the rows into SQLITE_OK, so callers have one success code to compare
    // with. After an error `rows` may hold part of the answer.
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

int Exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }

// The length comes from SQLite, not from a terminator, so a zero byte inside the text is kept. The
// column must hold text: a null pointer cannot make a string.
std::string Text(sqlite3_stmt* st, int column) {
    return std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, column)),
                       static_cast<std::size_t>(sqlite3_column_bytes(st, column)));
}

// One stored row as an entry; nothing for a row that is not a text key with a usable value.
std::optional<PrefEntry> EntryOf(sqlite3_stmt* st, const std::string& key) {
    switch (sqlite3_column_type(st, 1)) {
        case SQLITE_INTEGER: {
            sqlite3_int64 v = sqlite3_column_int64(st, 1);
            // SQLite integers have 64 bits. A stored 3000000000 is above 2147483647 and is skipped
            // rather than wrapped to a negative number.
            if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max()) {
                log::Warning("preferences: entry " + key + " is out of range; ignored");
                return std::nullopt;
            }
            return static_cast<std::int32_t>(v);
        }
        case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(st, 1));
        case SQLITE_TEXT: return Text(st, 1);
        default: log::Warning("preferences: entry " + key + " has no usable value; ignored"); return std::nullopt;
    }
}

}  // namespace

// Makes this batch equal to applying it and then `later`. Setting a=1 and b=2, merged with a clear
// that sets b=3, leaves a clear and b=3. A removal is an entry without a value, so it replaces an
// earlier change to the same key like any other.
void PrefBatch::Merge(PrefBatch later) {
    if (later.clearAll) {
        clearAll = true;
        changes.clear();
    }
    for (auto& [key, value] : later.changes) changes[key] = std::move(value);
}

// Clears first and changes second, the same order Apply uses on the file, so that memory and file
// end up alike.
void PrefBatch::ApplyTo(PrefEntries& entries) const {
    if (clearAll) entries.clear();
    for (const auto& [key, value] : changes) {
        if (value) entries[key] = *value;
        else entries.erase(key);
    }
}

PrefFile::PrefFile(std::string path) : path_(std::move(path)) {}

PrefFile::~PrefFile() { Close(); }

// May be called at any time, also twice. Resetting `writable_` is what makes the next Apply open
// the file again.
void PrefFile::Close() {
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
    writable_ = false;
}

// Replaces any connection held before. On failure `rc` tells why and no connection is left; on
// success `db_` is ready for Apply.
bool PrefFile::OpenForWriting(int& rc) {
    Close();
    rc = sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        // SQLite usually hands out a connection even when opening fails, and it has to be
        // released.
        Close();
        return false;
    }
    sqlite3_busy_timeout(db_, kBusyWaitMs);
    std::vector<std::string> mode;
    // Opening alone may not read the file, so damage can first show here. FULL has the log synced
    // at each commit, so a committed batch survives a power cut.
    if ((rc = Rows(db_, "PRAGMA journal_mode=WAL", mode)) != SQLITE_OK ||
        (rc = Exec(db_, "PRAGMA synchronous=FULL")) != SQLITE_OK) {
        Close();
        return false;
    }
    // Some file systems cannot share the log's memory; the rollback journal is as safe.
    if (mode.empty() || mode[0] != "wal") log::Warning("preferences " + path_ + ": no write-ahead log here");
    writable_ = true;
    return true;
}

// Tries three ways in turn: open for writing, start from nothing if the file cannot be created,
// read without writing. After Writable the connection stays open for Apply; after ReadOnly it is
// closed and Apply opens a new one.
PrefFile::Read PrefFile::Open(PrefEntries& entries) {
    entries.clear();
    std::error_code ec;
    const bool exists = fs::exists(path_, ec);
    if (exists && !fs::is_regular_file(path_, ec)) {
        log::Error("preferences " + path_ + ": not a file");
        return Read::Damaged;
    }
    int rc = SQLITE_OK;
    if (OpenForWriting(rc)) {
        Read read = ReadAll(entries);
        if (read != Read::ReadOnly) return read;
        Close();
        // Stands for "cannot write", so that the switch below lets this case go on to the
        // read-only attempt.
        rc = SQLITE_IOERR;
    }
    switch (VerdictOf(rc)) {
        case Verdict::Busy: return Read::Busy;
        case Verdict::Damaged:
            log::Error("preferences " + path_ + ": " + sqlite3_errstr(rc));
            return Read::Damaged;
        default: break;
    }
    if (!fs::exists(path_, ec)) {
        log::Error("preferences " + path_ + ": cannot be created (" + sqlite3_errstr(rc) + "); kept in memory until it can");
        return Read::ReadOnly;
    }
    // The file cannot be written. Its last whole state can still be read without writing,
    // unless a log of changes not yet in the file is waiting beside it.
    if (fs::file_size(path_ + "-wal", ec) > 0 && !ec) {
        log::Error("preferences " + path_ + ": cannot be opened for writing (" + sqlite3_errstr(rc) + ") and its log cannot be read yet");
        return Read::Busy;
    }
    // With immutable=1 SQLite takes no locks and ignores the write-ahead log. That is why a log
    // with content was turned away above: reading now would silently miss the changes in it.
    rc = sqlite3_open_v2((UriOf(path_) + "?immutable=1").c_str(), &db_, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    Read read = rc == SQLITE_OK ? ReadAll(entries) : (VerdictOf(rc) == Verdict::Damaged ? Read::Damaged : Read::Busy);
    Close();
    // On this connection `writable_` is false, so ReadOnly from ReadAll means that the read
    // worked.
    if (read == Read::ReadOnly || read == Read::Writable) {
        log::Error("preferences " + path_ + ": read, but cannot be written now; changes stay in memory until it can");
        return Read::ReadOnly;
    }
    return read == Read::Damaged ? Read::Damaged : Read::Busy;
}

// The answer ReadOnly depends on the connection. On a writable one it means the read failed for
// want of writing and `entries` is empty; on a read-only one it means success.
PrefFile::Read PrefFile::ReadAll(PrefEntries& entries) {
    // Gives the verdict of a failed step; a file that cannot be read for want of writing (a
    // full disk, a read-only folder) answers ReadOnly so that it is read another way.
    auto failed = [this, &entries](int rc, const char* what) {
        // Drops rows read before the failure, so that a partial set is never taken for the whole.
        entries.clear();
        switch (VerdictOf(rc)) {
            case Verdict::Busy: return Read::Busy;
            case Verdict::Damaged:
                log::Error("preferences " + path_ + ": " + what + ": " + sqlite3_errstr(rc));
                return Read::Damaged;
            // A read-only connection was already the last resort, so there the caller is told to
            // try again later.
            default: return writable_ ? Read::ReadOnly : Read::Busy;
        }
    };
    std::vector<std::string> findings;
    if (int rc = Rows(db_, "PRAGMA integrity_check", findings); rc != SQLITE_OK) return failed(rc, "cannot check");
    // A sound file answers with the single row "ok"; anything else is a list of findings, of which
    // the first is logged.
    if (findings != std::vector<std::string>{"ok"}) {
        std::string finding = findings.empty() ? "no answer from the check" : findings.front();
        for (char& c : finding)
            if (static_cast<unsigned char>(c) < ' ') c = ' ';
        log::Error("preferences " + path_ + ": damaged: " + finding);
        return Read::Damaged;
    }
    std::vector<std::string> objects, columns;
    if (int rc = Rows(db_, "SELECT name FROM sqlite_master", objects); rc != SQLITE_OK) return failed(rc, "cannot read the schema");
    // No objects at all means a new or empty file, not a foreign one. Without write access it
    // reads as having no entries.
    if (objects.empty()) {
        if (!writable_) return Read::ReadOnly;
        // `value` has no declared type, so SQLite converts nothing: the integer 1, the float 1.0
        // and the text "1" come back as what they were, which EntryOf relies on.
        int rc = Exec(db_, "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value)");
        return rc == SQLITE_OK ? Read::Writable : failed(rc, "cannot create the table");
    }
    if (int rc = Rows(db_, "SELECT name FROM pragma_table_info('prefs')", columns); rc != SQLITE_OK)
        return failed(rc, "cannot read the schema");
    // A database without a prefs table gives no columns here and is refused like one with other
    // columns.
    if (columns != std::vector<std::string>{"key", "value"}) {
        log::Error("preferences " + path_ + ": damaged: not a preference file");
        return Read::Damaged;
    }
    Statement st(db_, "SELECT key, value FROM prefs");
    if (st.PrepareCode() != SQLITE_OK) return failed(st.PrepareCode(), "cannot read");
    int rc;
    while ((rc = sqlite3_step(st.get())) == SQLITE_ROW) {
        if (sqlite3_column_type(st.get(), 0) != SQLITE_TEXT) {
            log::Warning("preferences " + path_ + ": a row without a text key; ignored");
            continue;
        }
        std::string key = Text(st.get(), 0);
        if (std::optional<PrefEntry> entry = EntryOf(st.get(), key)) entries[key] = std::move(*entry);
    }
    // The loop also ends on errors; only SQLITE_DONE says that the last row was reached.
    if (rc != SQLITE_DONE) return failed(rc, "cannot read the entries");
    return writable_ ? Read::Writable : Read::ReadOnly;
}

// Writes the whole batch or none of it. After Busy or CannotWrite nothing of it is in the file,
// and the same batch can be given again.
PrefFile::Write PrefFile::Apply(const PrefBatch& batch) {
    int rc = SQLITE_OK;
    if (!writable_ && !OpenForWriting(rc)) return VerdictOf(rc) == Verdict::Busy ? Write::Busy : Write::CannotWrite;
    auto bind = [](sqlite3_stmt* st, int index, const PrefEntry& e) {
        if (auto* i = std::get_if<std::int32_t>(&e)) sqlite3_bind_int64(st, index, *i);
        else if (auto* f = std::get_if<float>(&e)) sqlite3_bind_double(st, index, *f);
        else {
            const auto& s = std::get<std::string>(e);
            // SQLITE_STATIC means SQLite makes no copy, so the text must outlive the step. It
            // does, as `batch` is not touched until Apply returns.
            sqlite3_bind_text(st, index, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
        }
    };
    auto write = [&]() -> int {
        // Needed when Open could not create the file and this call has just done so.
        int rc = Exec(db_, "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, value)");
        if (rc == SQLITE_OK && batch.clearAll) rc = Exec(db_, "DELETE FROM prefs");
        if (rc != SQLITE_OK) return rc;
        // Prepared after the table is there, because preparing looks its name and columns up.
        Statement erase(db_, "DELETE FROM prefs WHERE key = ?1");
        Statement insert(db_, "INSERT INTO prefs(key, value) VALUES(?1, ?2)");
        if (erase.PrepareCode() != SQLITE_OK) return erase.PrepareCode();
        if (insert.PrepareCode() != SQLITE_OK) return insert.PrepareCode();
        for (const auto& [key, value] : batch.changes) {
            // Each key is deleted and then, if it has a value, inserted, so a changed key does not
            // collide with its old row. Deleting a key that is not stored matches no row and still
            // succeeds.
            for (sqlite3_stmt* st : {erase.get(), insert.get()}) {
                if (st == insert.get() && !value) break;
                // A statement that has been stepped must be reset before new values can be bound.
                sqlite3_reset(st);
                sqlite3_bind_text(st, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
                if (st == insert.get()) bind(st, 2, *value);
                if ((rc = sqlite3_step(st)) != SQLITE_DONE) return rc;
            }
        }
        return SQLITE_OK;
    };
    // IMMEDIATE asks for the write lock at once, so a busy file shows here and not halfway through
    // the batch.
    rc = Exec(db_, "BEGIN IMMEDIATE");
    std::string failure;
    if (rc == SQLITE_OK) {
        rc = write();
        if (rc == SQLITE_OK) rc = Exec(db_, "COMMIT");
        if (rc != SQLITE_OK) {
            // Taken before ROLLBACK, which replaces the connection's message.
            failure = sqlite3_errmsg(db_);
            // Also needed after a failed COMMIT, which can leave the transaction open and make the
            // next BEGIN fail.
            Exec(db_, "ROLLBACK");
        }
    }
    switch (rc & 0xff) {
        case SQLITE_OK: return Write::Written;
        case SQLITE_BUSY:
        case SQLITE_LOCKED: return Write::Busy;
        // A file that reports damage, or whose table refuses the store's rows, is not usable.
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
        case SQLITE_CONSTRAINT:
        case SQLITE_MISMATCH:
        // Arises, for example, when a prefs table lacks the `value` column and the insert cannot
        // be prepared.
        case SQLITE_ERROR:
            log::Error("preferences " + path_ + ": damaged: " + (failure.empty() ? sqlite3_errstr(rc) : failure));
            return Write::Damaged;
        default:
            // Covers a full disk or a failing device: dropping the connection makes the next Apply
            // start from a fresh open.
            Close();
            return Write::CannotWrite;
    }
}

// Frees `path_` so that the next open for writing creates a new file. If the rename fails, the
// damaged file stays where it is.
void PrefFile::MoveAside() {
    Close();
    std::string aside = DamagedName(path_);
    std::error_code ec;
    fs::rename(path_, aside, ec);
    if (ec) {
        log::Error("preferences: cannot move " + path_ + " aside: " + ec.message());
        return;
    }
    // SQLite looks for a log under the database's name plus -wal, so it has to move too: the old
    // file keeps its changes and the new one does not meet a foreign log. There may be no log,
    // hence no check of `ec`. The -shm file is just an index of the log and can be rebuilt.
    fs::rename(path_ + "-wal", aside + "-wal", ec);
    fs::remove(path_ + "-shm", ec);
    log::Error("preferences: " + path_ + " was damaged; moved to " + aside);
}

}  // namespace vq
