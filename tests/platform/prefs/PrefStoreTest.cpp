/*
 * Checks what a PrefStore holds after a reopen, a crash or damage to its file. Where a test asks
 * what reached the disk, one store makes the changes and is gone before a second store, or plain
 * SQLite, opens the same folder. Crashes are played in forked children, so the parent can open
 * what they leave behind; each child makes its own store, because a fork copies only the calling
 * thread.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <limits>
#include <random>
#include <thread>

#include "platform/prefs/PrefStore.h"
#include "platform/prefs/ScratchFolder.h"

using namespace vq;
using test::DamagedFiles;
namespace fs = std::filesystem;

namespace {

// Ends the process at once, with no destructor run, as a crash would.
[[noreturn]] void Crash() { _exit(0); }

// Runs `work` in a child process; `work` ends it with Crash() while its objects are alive.
template <class Work>
void InChild(Work work) {
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    // The work must not return: the child would go on through this function and the rest of the
    // tests as a second runner.
    if (pid == 0) work();
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0) << "the child saw a wrong value";
}

}  // namespace

TEST(PrefStore, EachTypeRoundTripsAcrossAReopen) {
    test::ScratchFolder folder;
    const std::string odd = std::string("nul\0inside", 10);
    {
        PrefStore store(folder.Path());
        store.SetInt("min", std::numeric_limits<std::int32_t>::min());
        store.SetInt("max", std::numeric_limits<std::int32_t>::max());
        store.SetInt("zero", 0);
        store.SetFloat("tenth", 0.1f);
        store.SetFloat("tiny", -1.0e-30f);
        // The value 3.0 would also fit an integer, so it shows whether the file keeps the type: it
        // must come back as a float and read as 0 through GetInt.
        store.SetFloat("whole", 3.0f);
        store.SetString("korean", "텍스트 없다!");
        store.SetString("quote", "'; DROP TABLE prefs; --");
        store.SetString("empty", "");
        store.SetString("odd", odd);
        store.Flush();
    }
    PrefStore store(folder.Path());
    EXPECT_EQ(store.GetInt("min"), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(store.GetInt("max"), std::numeric_limits<std::int32_t>::max());
    // GetInt gives 0 for a missing key too, so only HasKey can tell that the zero was stored; the
    // empty string below is checked the same way.
    EXPECT_TRUE(store.HasKey("zero"));
    EXPECT_EQ(store.GetFloat("tenth"), 0.1f);
    EXPECT_EQ(store.GetFloat("tiny"), -1.0e-30f);
    EXPECT_EQ(store.GetFloat("whole"), 3.0f);
    EXPECT_EQ(store.GetInt("whole"), 0) << "a float entry is not an integer";
    EXPECT_EQ(store.GetString("korean"), "텍스트 없다!");
    EXPECT_EQ(store.GetString("quote"), "'; DROP TABLE prefs; --");
    EXPECT_TRUE(store.HasKey("empty"));
    EXPECT_EQ(store.GetString("odd"), odd);
}

TEST(PrefStore, MissingKeysAndOtherTypesReadAsDefaults) {
    test::ScratchFolder folder;
    PrefStore store(folder.Path());
    store.SetString("text", "12");
    store.SetInt("number", 12);
    EXPECT_FALSE(store.HasKey("never"));
    EXPECT_EQ(store.GetInt("never"), 0);
    EXPECT_EQ(store.GetFloat("never"), 0.0f);
    EXPECT_EQ(store.GetString("never"), "");
    EXPECT_EQ(store.GetInt("text"), 0);
    EXPECT_EQ(store.GetString("number"), "");
    store.SetString("number", "now text");
    EXPECT_EQ(store.GetString("number"), "now text") << "a write replaces the entry and its type";
    EXPECT_EQ(store.GetInt("number"), 0);
}

TEST(PrefStore, UsesAWriteAheadLogFile) {
    test::ScratchFolder folder;
    {
        PrefStore store(folder.Path());
        store.SetInt("a", 1);
        store.Flush();
        ASSERT_TRUE(store.WaitForWrites(std::chrono::seconds(10)));
    }
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((folder / "prefs.db").c_str(), &db), SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &st, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)), "wal");
    sqlite3_finalize(st);
    sqlite3_close(db);
}

TEST(PrefStore, UnflushedWritesAreLostInACrashAndFlushedOnesKept) {
    test::ScratchFolder folder;
    InChild([&] {
        PrefStore store(folder.Path());
        store.SetInt("flushed", 1);
        store.SetString("label", "first");
        store.Flush();
        // The crash must come after the first flush is on disk, which Flush alone does not
        // promise. The next three changes stay in memory, so the parent finds flushed at 1 and not
        // 3, label still there and no unflushed.
        if (!store.WaitForWrites(std::chrono::seconds(10))) _exit(1);
        store.SetInt("flushed", 3);
        store.SetInt("unflushed", 2);
        store.DeleteKey("label");
        if (store.GetInt("unflushed") != 2) _exit(1);  // reads see writes before a flush
        Crash();
    });
    PrefStore store(folder.Path());
    EXPECT_EQ(store.GetInt("flushed"), 1);
    EXPECT_EQ(store.GetString("label"), "first");
    EXPECT_FALSE(store.HasKey("unflushed"));
}

TEST(PrefStore, KillDuringBigFlushesLeavesOneWholeState) {
    test::ScratchFolder folder;
    constexpr int kKeys = 1500;
    const std::string padding(120, 'x');
    std::mt19937 random(12345);
    int lastGeneration = 0;
    for (int round = 0; round < 30; ++round) {
        int flushed[2];
        ASSERT_EQ(pipe(flushed), 0);
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            close(flushed[0]);
            PrefStore store(folder.Path());
            // Starts one above what the last round left, so the numbers rise over the rounds. The
            // loop has no end of its own: the child runs until it is killed or a wait or write
            // fails.
            for (int generation = store.GetInt("generation") + 1;; ++generation) {
                store.SetInt("generation", generation);
                for (int k = 0; k < kKeys; ++k)
                    store.SetString("key" + std::to_string(k), std::to_string(generation) + padding);
                store.Flush();
                if (!store.WaitForWrites(std::chrono::seconds(30)) || write(flushed[1], "f", 1) != 1) _exit(1);
            }
        }
        // With the parent's copy of the write end closed, a child that dies early makes the read
        // below return 0 instead of blocking for ever.
        close(flushed[1]);
        // Every other round lets one flush finish first, so that however slow the machine is,
        // some kills land in the middle of a later flush.
        char byte = 0;
        if (round % 2 == 1) {
            ASSERT_EQ(read(flushed[0], &byte, 1), 1);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 60000)(random)));
        kill(pid, SIGKILL);
        close(flushed[0]);
        int status = 0;
        waitpid(pid, &status, 0);

        test::LogRecord log;
        PrefStore store(folder.Path());
        EXPECT_EQ(log.Count("[error]"), 0) << "round " << round;
        int generation = store.GetInt("generation");
        // Equal is allowed, since a kill can come before the round's first flush is committed.
        EXPECT_GE(generation, lastGeneration) << "a committed flush went missing in round " << round;
        lastGeneration = generation;
        // Generation 7 expects every string to be 7 followed by the padding. Generation 0 means
        // that no flush has been committed yet, so the missing keys must read as empty strings.
        const std::string expected = generation ? std::to_string(generation) + padding : "";
        int wrong = 0;
        for (int k = 0; k < kKeys; ++k) wrong += store.GetString("key" + std::to_string(k)) != expected;
        EXPECT_EQ(wrong, 0) << "entries from two flushes mixed in round " << round;
    }
    EXPECT_GT(lastGeneration, 0) << "no child finished a flush: the kills proved nothing";
    EXPECT_EQ(DamagedFiles(folder.Path()), 0);
}

namespace {

struct Damage {
    const char* name;
    void (*make)(const std::string& folder);
    bool movedAside;
};

void WriteGarbage(const std::string& folder) {
    std::ofstream(folder + "/prefs.db", std::ios::binary) << std::string(5000, '\x5a') << "not a database";
}

// The database is sound but has no prefs table, which counts as damage here: the case expects it
// to be moved aside.
void WriteForeignDatabase(const std::string& folder) {
    sqlite3* db = nullptr;
    sqlite3_open((folder + "/prefs.db").c_str(), &db);
    sqlite3_exec(db, "CREATE TABLE scores(name TEXT, points INTEGER); INSERT INTO scores VALUES('a', 1);", nullptr,
                 nullptr, nullptr);
    sqlite3_close(db);
}

void CorruptPages(const std::string& folder) {
    {
        PrefStore store(folder);
        for (int k = 0; k < 600; ++k) store.SetString("key" + std::to_string(k), std::string(100, 'v'));
        store.Flush();
    }
    std::fstream file(folder + "/prefs.db", std::ios::in | std::ios::out | std::ios::binary);
    // Overwrites the fourth page, bytes 12288 to 16383. The 600 values alone take 60,000 bytes, so
    // the file reaches well past it. The store above has to be closed first, so that its entries
    // are in the main file.
    file.seekp(4096 * 3);
    file << std::string(4096, '\xab');
}

// An index that disagrees with its table: each page on its own looks sound.
void BreakIndex(const std::string& folder) {
    const std::string path = folder + "/prefs.db";
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_exec(db,
                 "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value);"
                 "INSERT INTO prefs VALUES('k1', 1), ('k3', 3), ('k5', 5);",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "SELECT rootpage FROM sqlite_master WHERE type = 'index'", -1, &st, nullptr);
    sqlite3_step(st);
    const long page = sqlite3_column_int(st, 0);
    sqlite3_finalize(st);
    sqlite3_close(db);
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    std::string bytes(4096, '\0');
    // Pages count from 1, so page 3, say, starts at byte 8192.
    file.seekg((page - 1) * 4096);
    file.read(bytes.data(), 4096);
    // Turns the index entry k3 into k2. The order k1, k2, k5 still holds, so the page passes on
    // its own, but the table's row k3 no longer has an entry.
    bytes[bytes.find("k3") + 1] = '2';
    file.seekp((page - 1) * 4096);
    file.write(bytes.data(), 4096);
}

// A table page whose free-space list points into its cells: the check answers with a finding.
void CorruptFreeSpace(const std::string& folder) {
    sqlite3* db = nullptr;
    sqlite3_open((folder + "/prefs.db").c_str(), &db);
    sqlite3_exec(db, "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value); INSERT INTO prefs VALUES('k1', 1);", nullptr,
                 nullptr, nullptr);
    sqlite3_close(db);
    std::fstream file(folder + "/prefs.db", std::ios::in | std::ios::out | std::ios::binary);
    // Page 2 begins at byte 4096, and bytes 1 and 2 of a table page's header give the offset of
    // its first free block, high byte first. The new value 0x0ff0 is 4080, near the end of the
    // page, where cells are stored.
    file.seekp(4096 + 1);
    file.write("\x0f\xf0", 2);
}

void PlaceFolder(const std::string& folder) { fs::create_directory(folder + "/prefs.db"); }

void WriteEmptyFile(const std::string& folder) { std::ofstream(folder + "/prefs.db"); }

}  // namespace

TEST(PrefStore, ADamagedFileIsMovedAsideAndTheStoreStartsEmpty) {
    const Damage cases[] = {
        {"garbage bytes", WriteGarbage, true},
        {"another program's database", WriteForeignDatabase, true},
        {"corrupt pages", CorruptPages, true},
        {"an index that disagrees with its table", BreakIndex, true},
        {"a page with its free space damaged", CorruptFreeSpace, true},
        {"a folder in place of the file", PlaceFolder, true},
        {"an empty file (a new database)", WriteEmptyFile, false},
    };
    for (const Damage& damage : cases) {
        SCOPED_TRACE(damage.name);
        test::ScratchFolder folder;
        damage.make(folder.Path());
        {
            test::LogRecord log;
            PrefStore store(folder.Path());
            EXPECT_EQ(log.Count("[error]", "damaged") > 0, damage.movedAside);
            // SQLite's text for a result code of OK is "not an error". A check that runs well and
            // reports damage has that code, so the log must carry the finding and not the code's
            // text.
            EXPECT_EQ(log.Count("", "not an error"), 0) << "a finding is logged as what it is";
            EXPECT_FALSE(store.HasKey("key5"));
            EXPECT_EQ(DamagedFiles(folder.Path()), damage.movedAside ? 1 : 0);
            store.SetInt("after", 9);
            store.Flush();
            EXPECT_TRUE(store.WaitForWrites(std::chrono::seconds(10)));
        }
        PrefStore reopened(folder.Path());
        EXPECT_EQ(reopened.GetInt("after"), 9) << "the fresh file works";
    }
}

TEST(PrefStore, DeletesReachTheFileWithTheNextFlush) {
    test::ScratchFolder folder;
    {
        PrefStore store(folder.Path());
        store.SetInt("a", 1);
        store.SetInt("b", 2);
        store.SetInt("c", 3);
        store.Flush();
        // No wait in between: the deletion must reach the file after the first flush's b = 2, even
        // when both are still pending.
        store.DeleteKey("b");
        EXPECT_FALSE(store.HasKey("b"));
        store.Flush();
    }
    {
        PrefStore store(folder.Path());
        EXPECT_EQ(store.GetInt("a"), 1);
        EXPECT_FALSE(store.HasKey("b"));
        EXPECT_EQ(store.GetInt("c"), 3);
        // Deletion and new values go out in one flush, so the clearing has to come first. The
        // other way round, a = 10 and d = 4 would be wiped as well.
        store.DeleteAll();
        EXPECT_FALSE(store.HasKey("a"));
        store.SetInt("a", 10);
        store.SetInt("d", 4);
        store.Flush();
    }
    PrefStore store(folder.Path());
    EXPECT_EQ(store.GetInt("a"), 10) << "a key written again after deleting all survives";
    EXPECT_FALSE(store.HasKey("c"));
    EXPECT_EQ(store.GetInt("d"), 4);
}

TEST(PrefStore, PendingChangesAreWrittenWhenTheStoreCloses) {
    test::ScratchFolder folder;
    {
        PrefStore store(folder.Path());
        store.SetInt("at-quit", 5);
    }
    PrefStore store(folder.Path());
    EXPECT_EQ(store.GetInt("at-quit"), 5);
}

TEST(PrefStore, AnUnusableFolderKeepsTheStoreInMemoryAndSaysSoOnce) {
    test::ScratchFolder folder;
    std::ofstream(folder / "plain-file") << "x";
    test::LogRecord log;
    // A folder cannot be made below a plain file, so this store has no database and works from
    // memory.
    PrefStore store(folder / "plain-file/profile");
    store.SetInt("a", 1);
    EXPECT_EQ(store.GetInt("a"), 1);
    store.Flush();
    // With no file the changes cannot be written, so even a zero wait must answer false; the
    // second flush fails the same way but adds no second error line.
    EXPECT_FALSE(store.WaitForWrites(std::chrono::milliseconds(0)));
    store.SetInt("a", 2);
    store.Flush();
    EXPECT_EQ(log.Count("[error]", "no file to flush to"), 1);
}
