/*
 * The constructor forks a child that opens the database, runs the SQL and then blocks on a pipe,
 * so its connection keeps the locks the statements took. One byte tells the parent whether that
 * worked before the constructor returns, and a byte the other way ends the child.
 */
#pragma once
// Test helper: another program that holds an SQLite file, with the statements it was given,
// until released.
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

namespace vq::test {

class LockHolder {
public:
    LockHolder(const std::string& path, const char* sql) {
        int locked[2], release[2];
        if (pipe(locked) != 0 || pipe(release) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            sqlite3* db = nullptr;
            char byte = 0;
            bool held = sqlite3_open(path.c_str(), &db) == SQLITE_OK && sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
            if (write(locked[1], held ? "y" : "n", 1) != 1 || read(release[0], &byte, 1) != 1) _exit(1);
            sqlite3_close(db);
            _exit(0);
        }
        close(locked[1]);
        close(release[0]);
        release_ = release[1];
        char answer = 0;
        held_ = read(locked[0], &answer, 1) == 1 && answer == 'y';
        close(locked[0]);
    }
    ~LockHolder() { Release(); }
    bool Held() const { return held_; }
    void Release() {
        if (pid_ <= 0) return;
        if (write(release_, "r", 1) != 1) kill(pid_, SIGKILL);
        close(release_);
        // Waiting for the child means its locks are gone when Release returns. The -1 makes a
        // second call, such as the destructor's, do nothing.
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }

private:
    pid_t pid_ = -1;
    int release_ = -1;
    bool held_ = false;
};

}  // namespace vq::test
