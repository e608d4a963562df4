/*
 * Wraps SQLite's connection and statement handles so that destructors release them and failures
 * end up in the log. Open makes the connection and runs the schema, Prepare hands out statements,
 * and these are bound, stepped and read by column. A statement that failed to prepare stays usable
 * as an empty one: its binds do nothing, and Step and Run return false.
 */
#include "platform/outside/SqliteFile.h"

#include <sqlite3.h>

#include <filesystem>

#include "platform/core/Log.h"

namespace vq {

SqliteStatement::SqliteStatement(sqlite3* db, std::string_view sql) : db_(db) {
    if (sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &statement_, nullptr) != SQLITE_OK) {
        log::Error(std::string("sqlite: cannot prepare a statement: ") + sqlite3_errmsg(db));
        sqlite3_finalize(statement_);
        statement_ = nullptr;
    }
}

SqliteStatement::~SqliteStatement() { sqlite3_finalize(statement_); }

SqliteStatement& SqliteStatement::Bind(int index, std::string_view text) {
    // SQLITE_TRANSIENT makes SQLite take its own copy, so the caller's text may go away before the
    // statement runs.
    if (statement_) sqlite3_bind_text64(statement_, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    return *this;
}

SqliteStatement& SqliteStatement::Bind(int index, std::int64_t value) {
    if (statement_) sqlite3_bind_int64(statement_, index, value);
    return *this;
}

SqliteStatement& SqliteStatement::Bind(int index, double value) {
    if (statement_) sqlite3_bind_double(statement_, index, value);
    return *this;
}

SqliteStatement& SqliteStatement::BindNull(int index) {
    if (statement_) sqlite3_bind_null(statement_, index);
    return *this;
}

bool SqliteStatement::Step() {
    if (!statement_) return false;
    const int rc = sqlite3_step(statement_);
    if (rc == SQLITE_ROW) return true;
    if (rc != SQLITE_DONE) log::Error(std::string("sqlite: ") + sqlite3_errmsg(db_));
    return false;
}

bool SqliteStatement::Run() {
    if (!statement_) return false;
    const int rc = sqlite3_step(statement_);
    if (rc == SQLITE_DONE || rc == SQLITE_ROW) return true;
    log::Error(std::string("sqlite: ") + sqlite3_errmsg(db_));
    return false;
}

void SqliteStatement::Reset() {
    if (!statement_) return;
    sqlite3_reset(statement_);
    // Resetting alone keeps the old bindings, and a parameter left unbound in the next round would
    // silently reuse its last value.
    sqlite3_clear_bindings(statement_);
}

std::string SqliteStatement::Text(int column) const {
    if (!statement_) return {};
    // A NULL or empty value gives a null pointer, which becomes an empty string; IsNull tells the
    // two apart.
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement_, column));
    const int size = sqlite3_column_bytes(statement_, column);
    return bytes ? std::string(bytes, static_cast<std::size_t>(size)) : std::string();
}

std::int64_t SqliteStatement::Int(int column) const { return statement_ ? sqlite3_column_int64(statement_, column) : 0; }
bool SqliteStatement::IsNull(int column) const {
    return !statement_ || sqlite3_column_type(statement_, column) == SQLITE_NULL;
}

std::unique_ptr<SqliteFile> SqliteFile::Open(const std::string& path, std::string_view schema) {
    std::error_code ec;
    const auto folder = std::filesystem::path(path).parent_path();
    // An error here is not checked, because opening the file then fails and logs the reason.
    if (!folder.empty()) std::filesystem::create_directories(folder, ec);
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX, nullptr) !=
        SQLITE_OK) {
        log::Error("sqlite: cannot open " + path + ": " + (db ? sqlite3_errmsg(db) : "out of memory"));
        // SQLite usually returns a handle even when opening fails, and it must be closed too.
        sqlite3_close_v2(db);
        return nullptr;
    }
    // Wait up to 2 seconds for another program's lock before reporting busy.
    sqlite3_busy_timeout(db, 2000);
    // The object owns the connection from here on, so the failure below closes it.
    std::unique_ptr<SqliteFile> file(new SqliteFile(db, path));
    // The schema runs at every opening and must accept tables that already exist.
    if (!file->Exec("PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;") || !file->Exec(schema)) {
        log::Error("sqlite: " + path + " is not a usable store");
        return nullptr;
    }
    return file;
}

SqliteFile::~SqliteFile() { sqlite3_close_v2(db_); }

bool SqliteFile::Exec(std::string_view sql) {
    char* message = nullptr;
    // sqlite3_exec needs a terminated string, which a string_view does not promise.
    const std::string text(sql);
    if (sqlite3_exec(db_, text.c_str(), nullptr, nullptr, &message) == SQLITE_OK) return true;
    log::Error("sqlite: " + path_ + ": " + (message ? message : sqlite3_errmsg(db_)));
    sqlite3_free(message);
    return false;
}

std::int64_t SqliteFile::LastInsertId() const { return sqlite3_last_insert_rowid(db_); }

}  // namespace vq
