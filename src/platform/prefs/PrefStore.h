#pragma once
// The key-value preference store: integer, float and text entries in one SQLite file per
// profile ("prefs.db"). Reads and writes work on memory; Flush() hands every change since the
// last flush to a background writer, which puts it in the file in one transaction, so after a
// crash the file holds the state of some flush, whole, and never loses an earlier one.
//
// A damaged file is moved aside and the store starts empty. A file that cannot be written (a
// full disk, another program holding it) is kept: the store runs from memory and the writer
// writes when it can again. A file that could not even be read at the start is read as soon as
// it can be, and nothing is written to it before.
//
// Main thread only.
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace vq {

class PrefStore {
public:
    /// Opens (or creates) `folder`/prefs.db; an empty folder means profile::Folder().
    explicit PrefStore(std::string folder = "");
    /// Flushes what is still unwritten, as the engine does when the application quits, and waits
    /// a few seconds at most for the writer.
    ~PrefStore();
    PrefStore(const PrefStore&) = delete;
    PrefStore& operator=(const PrefStore&) = delete;

    /// The database file in use.
    const std::string& Path() const;

    /// False while the file exists but could not be read yet (another program holds it). The
    /// entries read late are taken in at this call, when nothing has been changed meanwhile.
    bool Loaded();

    void SetInt(std::string_view key, std::int32_t value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    /// A missing key, or an entry of another type, reads as 0, 0.0 or "".
    std::int32_t GetInt(std::string_view key) const;
    float GetFloat(std::string_view key) const;
    std::string GetString(std::string_view key) const;

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// Hands the changes since the last flush to the writer, to reach the file whole. Never
    /// waits. Without a usable folder it logs once that the changes stay in memory.
    void Flush();
    /// How many flushes have been handed to the writer so far: changes that must reach the file
    /// together (a purchase and what it bought) go in one.
    std::uint64_t Flushes() const;
    /// True when every flush so far is in the file; waits up to `limit` for that.
    bool WaitForWrites(std::chrono::milliseconds limit);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace vq
