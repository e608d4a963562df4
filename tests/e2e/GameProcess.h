#pragma once
// Runs the real game program headless in a fresh profile folder and reads what it saved.
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace e2e {

struct RunResult {
    int exitCode = -1;
    std::string output;  // standard output and standard error

    /// The lines that hold `needle`, in order.
    std::vector<std::string> Lines(const std::string& needle) const {
        std::vector<std::string> found;
        std::istringstream in(output);
        for (std::string line; std::getline(in, line);)
            if (line.find(needle) != std::string::npos) found.push_back(line);
        return found;
    }
    bool Says(const std::string& needle) const { return output.find(needle) != std::string::npos; }
};

class Profile {
public:
    explicit Profile(const std::string& name)
        : folder_(std::filesystem::temp_directory_path() / ("vq-e2e-" + std::to_string(::getpid()) + "-" + name)) {
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
    }
    ~Profile() { std::filesystem::remove_all(folder_); }
    const std::filesystem::path& folder() const { return folder_; }
    std::filesystem::path prefs() const { return folder_ / "prefs.db"; }

    /// Writes a file into the profile folder (an input script, say) and gives its path.
    std::string Write(const std::string& name, const std::string& text) const {
        std::filesystem::path path = folder_ / name;
        std::ofstream(path) << text;
        return path.string();
    }

    /// Runs the game with these arguments (after --profile) and waits for it.
    RunResult Run(const std::vector<std::string>& args) const {
        std::string command = std::string("'") + VQ_PROGRAM + "' --profile '" + folder_.string() + "'";
        for (const auto& a : args) command += " '" + a + "'";
        command += " 2>&1";
        RunResult result;
        FILE* pipe = ::popen(command.c_str(), "r");
        if (!pipe) return result;
        char buffer[4096];
        while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) result.output.append(buffer, n);
        int status = ::pclose(pipe);
        result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        return result;
    }

    /// The entry stored under a key as text (integers and floats converted), read with the
    /// sqlite3 library.
    std::optional<std::string> Stored(const std::string& key) const {
        sqlite3* db = nullptr;
        std::optional<std::string> value;
        if (sqlite3_open_v2(prefs().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
            sqlite3_stmt* stmt = nullptr;
            if (sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?", -1, &stmt, nullptr) == SQLITE_OK) {
                sqlite3_bind_text(stmt, 1, key.c_str(), -1, SQLITE_TRANSIENT);
                if (sqlite3_step(stmt) == SQLITE_ROW && sqlite3_column_type(stmt, 0) != SQLITE_NULL)
                    value = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
            }
            sqlite3_finalize(stmt);
        }
        sqlite3_close(db);
        return value;
    }

    /// Every saved entry, key to value as text.
    std::map<std::string, std::string> StoredAll() const {
        std::map<std::string, std::string> all;
        sqlite3* db = nullptr;
        if (sqlite3_open_v2(prefs().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
            sqlite3_stmt* stmt = nullptr;
            if (sqlite3_prepare_v2(db, "SELECT key, value FROM prefs", -1, &stmt, nullptr) == SQLITE_OK)
                while (sqlite3_step(stmt) == SQLITE_ROW) {
                    const unsigned char* value = sqlite3_column_text(stmt, 1);
                    all[reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0))] = value ? reinterpret_cast<const char*>(value) : "";
                }
            sqlite3_finalize(stmt);
        }
        sqlite3_close(db);
        return all;
    }

    /// Overwrites a saved entry between two runs, as a player's earlier play would have left it.
    bool Store(const std::string& key, long long value) const {
        return Write_Entry(key, [value](sqlite3_stmt* stmt) { sqlite3_bind_int64(stmt, 2, value); });
    }
    bool Store(const std::string& key, const std::string& text) const {
        return Write_Entry(key, [&text](sqlite3_stmt* stmt) { sqlite3_bind_text(stmt, 2, text.c_str(), -1, SQLITE_TRANSIENT); });
    }

private:
    template <typename BindValue>
    bool Write_Entry(const std::string& key, BindValue bind_value) const {
        sqlite3* db = nullptr;
        bool stored = false;
        if (sqlite3_open_v2(prefs().c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
            sqlite3_stmt* stmt = nullptr;
            if (sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs(key, value) VALUES(?, ?)", -1, &stmt, nullptr) == SQLITE_OK) {
                sqlite3_bind_text(stmt, 1, key.c_str(), -1, SQLITE_TRANSIENT);
                bind_value(stmt);
                stored = sqlite3_step(stmt) == SQLITE_DONE;
            }
            sqlite3_finalize(stmt);
        }
        sqlite3_close(db);
        return stored;
    }

    std::filesystem::path folder_;
};

}  // namespace e2e
