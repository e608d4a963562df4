/*
 * Moves flushed batches from pending_ to inFlight_ and then into the file, on one thread that lets
 * go of the mutex during file work so that callers need not wait for the disk. A file not read at
 * the start takes the state from Reading to Offered once the thread has read it, and the store's
 * next request for it leads to Ready or LeftAlone. Batches are written only in Ready. The counters
 * tell WaitWritten() which flushes have arrived.
 */
#include "platform/prefs/PrefWriter.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace vq {
namespace {

constexpr auto kBusyRetry = std::chrono::milliseconds(250);
constexpr auto kCannotWriteRetry = std::chrono::milliseconds(1000);
constexpr auto kQuitWait = std::chrono::milliseconds(3000);

}  // namespace

PrefWriter::PrefWriter(std::unique_ptr<PrefFile> file, PrefEntries entries, bool read)
    : file_(std::move(file)), fileEntries_(std::move(entries)), state_(read ? State::Ready : State::Reading) {
    if (!read) log::Error("preferences " + file_->Path() + ": in use by another program; reading it again until it can be read");
    // Started last, because Run() uses the other members at once.
    thread_ = std::thread([this] { Run(); });
}

PrefWriter::~PrefWriter() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        stopBy_ = Clock::now() + kQuitWait;
    }
    wake_.notify_all();
    thread_.join();
    if (state_ == State::Ready && written_count_ < submitted_)
        log::Error("preferences " + file_->Path() + ": the last changes could not be written before the end");
}

void PrefWriter::Submit(PrefBatch batch) {
    {
        std::lock_guard lock(mutex_);
        // The dropped flush is not counted either, or WaitWritten() would wait for a write that
        // never comes.
        if (state_ == State::LeftAlone) return;
        pending_.Merge(std::move(batch));
        ++submitted_;
    }
    wake_.notify_all();
}

std::optional<PrefEntries> PrefWriter::TakeLateRead(bool changedSince) {
    std::lock_guard lock(mutex_);
    if (state_ != State::Offered) return std::nullopt;
    if (changedSince) {
        state_ = State::LeftAlone;
        pending_ = PrefBatch{};
        log::Error("preferences " + file_->Path() +
                   ": could be read only after this run had started without it; the file is left as it is and this run "
                   "is kept in memory only");
        return std::nullopt;
    }
    state_ = State::Ready;
    wake_.notify_all();
    return std::move(lateRead_);
}

bool PrefWriter::Read() const {
    std::lock_guard lock(mutex_);
    return state_ != State::Reading;
}

bool PrefWriter::WaitWritten(std::chrono::milliseconds limit) {
    std::unique_lock lock(mutex_);
    return written_.wait_for(lock, limit, [this] { return written_count_ >= submitted_; });
}

// Called with the mutex held. inFlight_ counts as work so that a failed batch is tried again
// without a new Submit(); in Offered and LeftAlone the thread sleeps.
bool PrefWriter::HasWork() const {
    return state_ == State::Reading || (state_ == State::Ready && (!pending_.Empty() || !inFlight_.Empty()));
}

void PrefWriter::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        // When stopping, only Ready is worth more time: a file still unread is not waited for.
        if (stopping_ && (state_ != State::Ready || !HasWork() || Clock::now() >= stopBy_)) return;
        if (!HasWork()) {
            wake_.wait(lock);
            continue;
        }
        // The deadline caps the wait: with a retry due in 1000 ms but 300 ms left, the thread
        // wakes after 300 and returns. A Submit() before the due time wakes it too, but it then
        // waits on.
        Clock::time_point due = stopping_ ? std::min(retryAt_, stopBy_) : retryAt_;
        if (Clock::now() < due) {
            wake_.wait_until(lock, due);
            continue;
        }
        if (state_ == State::Reading) ReadLate(lock);
        else WriteDue(lock);
    }
}

void PrefWriter::ReadLate(std::unique_lock<std::mutex>& lock) {
    lock.unlock();
    PrefEntries entries;
    PrefFile::Read read = file_->Open(entries);
    if (read == PrefFile::Read::Damaged) {
        file_->MoveAside();
        read = file_->Open(entries);
    }
    lock.lock();
    if (read == PrefFile::Read::Busy || read == PrefFile::Read::Damaged) {
        retryAt_ = Clock::now() + kBusyRetry;
        return;
    }
    log::Info("preferences " + file_->Path() + ": read");
    // Two copies are needed: this one for rebuilding a damaged file, the other for the store to
    // take.
    fileEntries_ = entries;
    lateRead_ = std::move(entries);
    state_ = State::Offered;
}

void PrefWriter::WriteDue(std::unique_lock<std::mutex>& lock) {
    inFlight_.Merge(std::move(pending_));
    pending_ = PrefBatch{};
    // Noted under the lock, before the write. If three flushes are taken and a fourth arrives
    // meanwhile, written_count_ becomes 3 and WaitWritten() goes on waiting for the fourth.
    taken_ = submitted_;
    PrefBatch batch = inFlight_;
    lock.unlock();
    PrefFile::Write result = file_->Apply(batch);
    if (result == PrefFile::Write::Damaged) {
        // Everything the store holds goes to a new file, now or at a later try.
        file_->MoveAside();
        batch.ApplyTo(fileEntries_);
        // The clear plus every known entry makes this batch complete by itself. If writing it
        // fails as well, it replaces inFlight_ below and later flushes merge on top; once written,
        // it fills fileEntries_ again.
        PrefBatch whole;
        whole.clearAll = true;
        for (const auto& [key, value] : fileEntries_) whole.changes[key] = value;
        fileEntries_.clear();
        batch = std::move(whole);
        result = file_->Apply(batch);
    }
    lock.lock();
    switch (result) {
        case PrefFile::Write::Written:
            batch.ApplyTo(fileEntries_);
            inFlight_ = PrefBatch{};
            written_count_ = taken_;
            if (outage_) log::Info("preferences " + file_->Path() + ": written again");
            outage_ = false;
            written_.notify_all();
            return;
        case PrefFile::Write::Busy:
        case PrefFile::Write::CannotWrite:
        case PrefFile::Write::Damaged:
            inFlight_ = std::move(batch);
            // Logged once per outage, not at each retry.
            if (!outage_)
                log::Error("preferences " + file_->Path() +
                           (result == PrefFile::Write::Busy ? ": in use by another program"
                                                            : ": cannot be written now") +
                           "; the changes stay in memory and are written when it can be");
            outage_ = true;
            retryAt_ = Clock::now() + (result == PrefFile::Write::Busy ? kBusyRetry : kCannotWriteRetry);
            return;
    }
}

}  // namespace vq
