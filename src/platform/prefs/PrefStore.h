#pragma once
// The key-value preference store: integer, float and text entries in one SQLite file per
// profile ("prefs.db"). Writes change memory only and reads see them at once; Flush() writes
// every change since the last flush in one transaction, so after a crash the file holds the
// state of the last flush, whole. A damaged file is moved aside and the store starts empty.
//
// Main thread only: there is no locking.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace vq {

class PrefStore {
public:
    /// Opens (or creates) `folder`/prefs.db; an empty folder means profile::Folder().
    explicit PrefStore(std::string folder = "");
    /// Flushes what is still unwritten, as the engine does when the application quits.
    ~PrefStore();
    PrefStore(const PrefStore&) = delete;
    PrefStore& operator=(const PrefStore&) = delete;

    /// The database file in use.
    const std::string& Path() const;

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

    /// Writes the changes since the last flush in one transaction. False (with an error in the
    /// log) when the file could not be written; the changes then stay pending for the next try.
    bool Flush();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace vq
