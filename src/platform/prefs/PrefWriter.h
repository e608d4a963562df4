#pragma once
// Writes the preference store's flushes to its file on a thread of its own, so that a locked or
// full file never holds up a frame. Flushes that could not be written yet are kept, merged in
// order, and written as one transaction when the file lets them: each flush reaches the file
// whole or not at all, and none after a later one. A file that was locked when the store
// opened is read again and again here until it can be; nothing is written to a file before it
// has been read. A write that finds the file damaged moves it aside and writes everything the
// store holds to a new one.
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "platform/prefs/PrefFile.h"

namespace vq {

class PrefWriter {
public:
    /// `read`: the file's entries are `entries`; otherwise the file is read here first.
    PrefWriter(std::unique_ptr<PrefFile> file, PrefEntries entries, bool read);
    /// Goes on trying for a short while to write what is left, then gives up (with an error).
    ~PrefWriter();
    PrefWriter(const PrefWriter&) = delete;
    PrefWriter& operator=(const PrefWriter&) = delete;

    /// One flush: written after every earlier one.
    void Submit(PrefBatch batch);
    /// The entries of a file that was read only after the store opened, once.
    /// `changedSince`: the store has changed since it opened, from a start that was not the
    /// file's; the file is then left as it is for the rest of the run.
    std::optional<PrefEntries> TakeLateRead(bool changedSince);
    /// True when the file has been read (at the start or later).
    bool Read() const;
    /// True when every submitted flush is in the file; waits up to `limit` for it.
    bool WaitWritten(std::chrono::milliseconds limit);

private:
    enum class State { Reading, Offered, Ready, LeftAlone };
    using Clock = std::chrono::steady_clock;

    void Run();
    void ReadLate(std::unique_lock<std::mutex>& lock);
    void WriteDue(std::unique_lock<std::mutex>& lock);
    bool HasWork() const;

    std::unique_ptr<PrefFile> file_;
    PrefEntries fileEntries_;  // what the file holds, as far as this writer knows (its thread only)
    mutable std::mutex mutex_;
    std::condition_variable wake_, written_;
    State state_;
    std::optional<PrefEntries> lateRead_;
    PrefBatch pending_;   // submitted, not yet taken by the thread
    PrefBatch inFlight_;  // taken, not yet written (its thread only)
    std::uint64_t submitted_ = 0, taken_ = 0, written_count_ = 0;
    Clock::time_point retryAt_{};
    bool stopping_ = false;
    Clock::time_point stopBy_{};
    bool outage_ = false;
    std::thread thread_;
};

}  // namespace vq
