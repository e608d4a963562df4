/*
 * Keeps every entry in a map that gets and sets work on directly, and notes the keys that changed.
 * A flush turns those notes into one batch holding the current values and hands it to the writer,
 * which owns the file from the end of Open() on. Entries of a file that was busy at the start come
 * in later through TakeLateRead() and replace the whole map, so they are accepted only while
 * nothing has been changed.
 */
#include "platform/prefs/PrefStore.h"

#include <filesystem>
#include <set>

#include "platform/core/Log.h"
#include "platform/prefs/PrefFile.h"
#include "platform/prefs/PrefWriter.h"
#include "platform/prefs/ProfileFolder.h"

namespace vq {

struct PrefStore::Impl {
    std::string path;
    PrefEntries values;
    std::set<std::string, std::less<>> changedKeys;
    bool clearAll = false;
    bool changedSinceOpen = false;
    bool reportedNoFile = false;
    std::uint64_t flushes = 0;
    std::unique_ptr<PrefWriter> writer;  // none without a usable folder

    void Open() {
        auto file = std::make_unique<PrefFile>(path);
        PrefFile::Read read = file->Open(values);
        if (read == PrefFile::Read::Damaged) {
            file->MoveAside();
            log::Error("preferences: starting empty");
            read = file->Open(values);
        }
        if (read == PrefFile::Read::Damaged) {
            log::Error("preferences: " + path + " is not usable; this run keeps them in memory only");
            values.clear();
            return;
        }
        // The writer gets its own copy of the entries, from which it can rebuild a damaged file.
        // Busy passes false, which makes it read the file before it writes anything.
        writer = std::make_unique<PrefWriter>(std::move(file), values, read != PrefFile::Read::Busy);
    }

    void TakeLateRead() {
        if (!writer) return;
        if (auto late = writer->TakeLateRead(changedSinceOpen)) values = std::move(*late);
    }

    // Every change first takes in a file read late, so that the change goes on top of it.
    void Changing() {
        // This must come before the flag is set: with the flag already true, the writer refuses
        // the late entries and leaves the file alone.
        if (!changedSinceOpen) TakeLateRead();
        changedSinceOpen = true;
    }

    void Set(std::string_view key, PrefEntry entry) {
        Changing();
        auto it = values.find(key);
        if (it == values.end()) it = values.emplace(std::string(key), PrefEntry{}).first;
        it->second = std::move(entry);
        changedKeys.emplace(key);
    }

    template <class T>
    T Get(std::string_view key) const {
        auto it = values.find(key);
        if (it == values.end()) return T{};
        // There is no conversion between types: an integer 5 read as a float gives 0.0, not 5.0.
        const T* value = std::get_if<T>(&it->second);
        return value ? *value : T{};
    }

    bool Pending() const { return clearAll || !changedKeys.empty(); }
};

PrefStore::PrefStore(std::string folder) : impl_(std::make_unique<Impl>()) {
    if (folder.empty()) folder = profile::Folder();
    impl_->path = (std::filesystem::path(folder) / "prefs.db").string();
    if (profile::EnsureFolder(folder)) impl_->Open();
    else log::Error("preferences: kept in memory only for this run");
}

PrefStore::~PrefStore() {
    // The wait for the write comes after this body, when impl_ goes and the writer's destructor
    // joins its thread.
    if (impl_->Pending()) Flush();
}

const std::string& PrefStore::Path() const { return impl_->path; }

bool PrefStore::Loaded() {
    impl_->TakeLateRead();
    return !impl_->writer || impl_->writer->Read();
}

void PrefStore::SetInt(std::string_view key, std::int32_t value) { impl_->Set(key, value); }
void PrefStore::SetFloat(std::string_view key, float value) { impl_->Set(key, value); }
void PrefStore::SetString(std::string_view key, std::string_view value) { impl_->Set(key, std::string(value)); }

std::int32_t PrefStore::GetInt(std::string_view key) const { return impl_->Get<std::int32_t>(key); }
float PrefStore::GetFloat(std::string_view key) const { return impl_->Get<float>(key); }
std::string PrefStore::GetString(std::string_view key) const { return impl_->Get<std::string>(key); }

bool PrefStore::HasKey(std::string_view key) const { return impl_->values.find(key) != impl_->values.end(); }

void PrefStore::DeleteKey(std::string_view key) {
    impl_->Changing();
    auto it = impl_->values.find(key);
    if (it == impl_->values.end()) return;
    impl_->values.erase(it);
    // The key is noted although it has left the map; Flush() takes that absence as a removal.
    impl_->changedKeys.emplace(key);
}

void PrefStore::DeleteAll() {
    impl_->Changing();
    impl_->values.clear();
    // Earlier notes are dropped because the clear covers them: set a, DeleteAll(), set b sends a
    // clear and b alone.
    impl_->changedKeys.clear();
    impl_->clearAll = true;
}

void PrefStore::Flush() {
    Impl& s = *impl_;
    if (!s.Pending()) return;
    if (!s.writer) {
        if (!s.reportedNoFile) log::Error("preferences: no file to flush to; changes stay in memory");
        s.reportedNoFile = true;
        return;
    }
    PrefBatch batch;
    batch.clearAll = s.clearAll;
    for (const std::string& key : s.changedKeys) {
        auto it = s.values.find(key);
        // Only the latest value goes out: a key set to 1 and then to 2 sends 2.
        batch.changes[key] = it == s.values.end() ? std::nullopt : std::optional<PrefEntry>(it->second);
    }
    s.writer->Submit(std::move(batch));
    ++s.flushes;
    s.changedKeys.clear();
    s.clearAll = false;
}

std::uint64_t PrefStore::Flushes() const { return impl_->flushes; }

bool PrefStore::WaitForWrites(std::chrono::milliseconds limit) {
    // Without a writer nothing ever clears the notes, so this stays false after the first recorded
    // change.
    if (!impl_->writer) return !impl_->Pending();
    return impl_->writer->WaitWritten(limit);
}

}  // namespace vq
