#pragma once
// A small door to one SQLite file for the outside-service stores: opened in write-ahead-log
// mode with a busy timeout, so that the game and a command line can use it at once.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace vq {

class SqliteStatement {
public:
    SqliteStatement(sqlite3* db, std::string_view sql);
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    bool Ok() const { return statement_ != nullptr; }
    /// Parameters count from 1. Texts are bound as they are, bytes and all.
    SqliteStatement& Bind(int index, std::string_view text);
    SqliteStatement& Bind(int index, std::int64_t value);
    SqliteStatement& Bind(int index, double value);
    SqliteStatement& BindNull(int index);
    /// True while a row is there; false at the end or on an error (logged).
    bool Step();
    /// Runs a statement that returns no rows; false on an error (logged).
    bool Run();
    void Reset();
    std::string Text(int column) const;
    std::int64_t Int(int column) const;
    bool IsNull(int column) const;

private:
    sqlite3* db_;
    sqlite3_stmt* statement_ = nullptr;
};

class SqliteFile {
public:
    /// Opens or creates the file (and its folder) and runs `schema`; nothing on failure (logged).
    static std::unique_ptr<SqliteFile> Open(const std::string& path, std::string_view schema);
    ~SqliteFile();
    SqliteFile(const SqliteFile&) = delete;
    SqliteFile& operator=(const SqliteFile&) = delete;

    const std::string& Path() const { return path_; }
    /// Runs statements that return no rows; false on an error (logged).
    bool Exec(std::string_view sql);
    SqliteStatement Prepare(std::string_view sql) { return SqliteStatement(db_, sql); }
    std::int64_t LastInsertId() const;

private:
    SqliteFile(sqlite3* db, std::string path) : db_(db), path_(std::move(path)) {}
    sqlite3* db_;
    std::string path_;
};

}  // namespace vq
