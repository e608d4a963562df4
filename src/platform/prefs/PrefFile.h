#pragma once
// The SQLite file behind the preference store: reading it whole, writing one batch of changes
// in one transaction, and moving a damaged file aside. Only a file that is really damaged
// (SQLite says so, the integrity check finds faults, or it is not a preference file) counts as
// damaged; a file that is locked or cannot be written is left as it is.
//
// One thread at a time.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>

struct sqlite3;

namespace vq {

using PrefEntry = std::variant<std::int32_t, float, std::string>;
using PrefEntries = std::map<std::string, PrefEntry, std::less<>>;

/// The changes of one or more flushes: first everything goes when `clearAll`, then each key is
/// set (a value) or removed (none).
struct PrefBatch {
    bool clearAll = false;
    std::map<std::string, std::optional<PrefEntry>, std::less<>> changes;

    bool Empty() const { return !clearAll && changes.empty(); }
    /// Adds a later batch on top of this one.
    void Merge(PrefBatch later);
    /// The entries after this batch is applied to `entries`.
    void ApplyTo(PrefEntries& entries) const;
};

class PrefFile {
public:
    enum class Read {
        Writable,  // read and open for writing
        ReadOnly,  // read, but the file cannot be written now (full disk, read-only folder)
        Busy,      // not read: another program holds it, or its unwritten log cannot be read yet
        Damaged,   // not a sound preference file
    };
    enum class Write { Written, Busy, CannotWrite, Damaged };

    explicit PrefFile(std::string path);
    ~PrefFile();
    PrefFile(const PrefFile&) = delete;
    PrefFile& operator=(const PrefFile&) = delete;

    const std::string& Path() const { return path_; }

    /// Reads every entry into `entries` (rows that are not a text key with a value are skipped
    /// with a warning). Anything but Writable and ReadOnly leaves `entries` empty.
    Read Open(PrefEntries& entries);
    /// Writes the batch in one transaction, opening the file for writing first when needed.
    Write Apply(const PrefBatch& batch);
    /// Closes the file and renames it (with its log) to prefs.db.damaged-<time>, so that a new
    /// one can be made; logs what happened.
    void MoveAside();

private:
    bool OpenForWriting(int& rc);
    Read ReadAll(PrefEntries& entries);
    void Close();

    std::string path_;
    sqlite3* db_ = nullptr;
    bool writable_ = false;
};

}  // namespace vq
