// A sound file that cannot be written or read for a while (a full disk, another program holding
// it) is kept and written later; a hostile or damaged file is read as far as it is sound.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/prefs/PrefStore.h"
#include "platform/prefs/LockHolder.h"
#include "platform/prefs/ScratchFolder.h"

using namespace vq;
using test::DamagedFiles;
namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

// Works on a connection of its own, closed before returning, so no lock is left behind. An assert
// that fails in one of these helpers leaves only the helper, and the test goes on.
void Sql(const std::string& path, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
}

void StoreCoins(const std::string& folder, int coins) {
    PrefStore store(folder);
    store.SetInt("coins", coins);
    store.Flush();
    ASSERT_TRUE(store.WaitForWrites(10s));
}

// Asks every 10 ms by the steady clock, which no change of the system time disturbs. The last look
// after the loop catches a load that finished during the final sleep.
bool LoadedWithin(PrefStore& store, std::chrono::milliseconds limit) {
    for (auto end = std::chrono::steady_clock::now() + limit; std::chrono::steady_clock::now() < end;
         std::this_thread::sleep_for(10ms))
        if (store.Loaded()) return true;
    return store.Loaded();
}

}  // namespace

TEST(PrefStoreOutage, AFullDiskKeepsTheFileAndWritesWhenThereIsRoomAgain) {
    test::ScratchFolder folder;
    StoreCoins(folder.Path(), 500);
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        // No file of this process may grow: its log and the file's own log cannot be made.
        signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        const rlim_t usual = limit.rlim_cur;
        // Only the soft limit falls to 0. The hard limit stays, so the child may raise it again
        // later, and with SIGXFSZ ignored a write that hits the limit fails with an error instead
        // of killing the process.
        limit.rlim_cur = 0;
        setrlimit(RLIMIT_FSIZE, &limit);
        {
            PrefStore store(folder.Path());
            if (store.GetInt("coins") != 500) _exit(1);
            if (DamagedFiles(folder.Path()) != 0) _exit(2);
            store.SetInt("coins", 600);
            store.Flush();
            // The change has to be still waiting after 300 ms; once the limit is lifted it must go
            // out without a second Flush.
            if (store.WaitForWrites(300ms)) _exit(3);
            limit.rlim_cur = usual;
            setrlimit(RLIMIT_FSIZE, &limit);
            if (!store.WaitForWrites(10s)) _exit(4);
        }
        // Leaves without running the destructors of objects copied from the parent, such as
        // folder, which the parent still uses. The store's own block has ended before, so its
        // destructor has run.
        _exit(0);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: the sound file was not read, 2: it was moved aside, 3: a write went through "
                                         "with no room, 4: the change was not written once there was room";
    PrefStore store(folder.Path());
    EXPECT_EQ(store.GetInt("coins"), 600);
    EXPECT_EQ(DamagedFiles(folder.Path()), 0);
}

TEST(PrefStoreOutage, AFlushIntoAFileAnotherProgramWritesIsWrittenOnceItLetsGo) {
    test::ScratchFolder folder;
    StoreCoins(folder.Path(), 500);
    // BEGIN IMMEDIATE takes the write lock at once, and the DELETE matches no row, so coins stays
    // 500 for readers.
    test::LockHolder holder(folder / "prefs.db", "BEGIN IMMEDIATE; DELETE FROM prefs WHERE key = 'none';");
    ASSERT_TRUE(holder.Held());
    {
        PrefStore store(folder.Path());
        ASSERT_TRUE(store.Loaded()) << "readers are not held up by a writer";
        EXPECT_EQ(store.GetInt("coins"), 500);
        store.SetInt("coins", 600);
        store.Flush();
        EXPECT_FALSE(store.WaitForWrites(300ms));
        holder.Release();
        EXPECT_TRUE(store.WaitForWrites(10s)) << "written in the background, with no other flush";
    }
    PrefStore store(folder.Path());
    EXPECT_EQ(store.GetInt("coins"), 600);
}

TEST(PrefStoreOutage, AFileLockedAtTheStartIsReadOnceItCanBeAndNeverWrittenBefore) {
    struct Case {
        const char* name;
        bool changedWhileLocked;
        int coinsAfter;
    };
    // The file holds coins = 500 in both cases. Unchanged, the store loads 500 and then writes
    // 700. Changed, the 1 set before loading must not reach the file, so 500 is still there at the
    // end.
    const Case cases[] = {
        {"nothing changed meanwhile: the file is taken in and written on", false, 700},
        {"changed meanwhile from an empty start: the file is left as it was", true, 500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::ScratchFolder folder;
        const std::string path = folder / "prefs.db";
        // Made with plain SQLite and not by a store, so the file is in the default
        // rollback-journal mode, where an exclusive transaction shuts out readers as well as
        // writers.
        Sql(path, "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value); INSERT INTO prefs VALUES('coins', 500);");
        test::LockHolder holder(path, "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE; DELETE FROM prefs WHERE key = 'none';");
        ASSERT_TRUE(holder.Held());
        {
            PrefStore store(folder.Path());
            EXPECT_FALSE(store.Loaded());
            EXPECT_EQ(DamagedFiles(folder.Path()), 0);
            if (c.changedWhileLocked) {
                store.SetInt("coins", 1);
                store.Flush();
            }
            holder.Release();
            ASSERT_TRUE(LoadedWithin(store, 10s));
            if (!c.changedWhileLocked) {
                EXPECT_EQ(store.GetInt("coins"), 500);
                store.SetInt("coins", 700);
                store.Flush();
                EXPECT_TRUE(store.WaitForWrites(10s));
            }
        }
        PrefStore store(folder.Path());
        EXPECT_EQ(store.GetInt("coins"), c.coinsAfter);
    }
}

TEST(PrefStoreOutage, RowsThatAreNotATextKeyWithAValueAreSkippedWithAWarning) {
    test::ScratchFolder folder;
    const std::string path = folder / "prefs.db";
    // With no constraints on the table, SQLite accepts all eight rows. Six are unfit: a NULL, an
    // integer and a blob as key, then a NULL, a blob and 4294967296 as value, the last being 2^32
    // and beyond a 32-bit integer.
    Sql(path,
        "CREATE TABLE prefs(key, value);"
        "INSERT INTO prefs VALUES(NULL, 1), (7, 2), (x'6b6579', 3), ('no value', NULL), ('blob', x'00ff'),"
        " ('too big', 4294967296), ('coins', 500), ('name', 'Vantor');");
    test::LogRecord log;
    PrefStore store(folder.Path());
    EXPECT_EQ(store.GetInt("coins"), 500);
    EXPECT_EQ(store.GetString("name"), "Vantor");
    // Five names for six rows, as the row with the NULL key has none to ask for; the warnings
    // below count it.
    for (const char* skipped : {"7", "key", "no value", "blob", "too big"}) EXPECT_FALSE(store.HasKey(skipped)) << skipped;
    EXPECT_EQ(log.Count("[warning]", "ignored"), 6);
    EXPECT_EQ(DamagedFiles(folder.Path()), 0) << "the sound rows are the player's";
}

TEST(PrefStoreOutage, AWriteThatFindsDamageMovesTheFileAsideAndWritesEverythingAnew) {
    test::ScratchFolder folder;
    const std::string path = folder / "prefs.db";
    {
        PrefStore store(folder.Path());
        for (int k = 0; k < 300; ++k) store.SetString("key" + std::to_string(k), "value " + std::to_string(k));
        store.Flush();
        ASSERT_TRUE(store.WaitForWrites(10s));
    }
    {
        PrefStore store(folder.Path());
        ASSERT_EQ(DamagedFiles(folder.Path()), 0);
        // The pages holding the entries go bad after the store has read them; another program's
        // write makes the store read them again.
        const auto size = static_cast<std::streamoff>(fs::file_size(path));
        std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
        file.seekp(4096);
        file << std::string(static_cast<std::size_t>(size - 4096), '\xab');
        file.close();
        Sql(path, "PRAGMA user_version = 7");
        // Only this one entry has changed, yet the fresh file must also get the 300 loaded ones
        // from memory.
        store.SetString("after", "the damage");
        store.Flush();
        EXPECT_TRUE(store.WaitForWrites(10s));
        EXPECT_EQ(DamagedFiles(folder.Path()), 1);
    }
    PrefStore store(folder.Path());
    EXPECT_EQ(store.GetString("after"), "the damage");
    int missing = 0;
    for (int k = 0; k < 300; ++k) missing += store.GetString("key" + std::to_string(k)) != "value " + std::to_string(k);
    EXPECT_EQ(missing, 0) << "the new file holds everything the store held";
}
