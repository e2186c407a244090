/*
 * Collects preference changes and writes them to the save file on a worker thread. Submit and the
 * worker share one pending set under the mutex; the worker takes all of it and releases the mutex
 * while it writes, so Submit never waits for the disk. Two counters tell Drain when an attempt
 * begun after its call has ended.
 */
#include "engine/io/StoreWriter.h"

#include <utility>

namespace kelmora {
namespace {

constexpr std::chrono::seconds kRetryInterval(1);

}  // namespace

// The thread starts last, since Run uses the mutex and the conditions at once.
StoreWriter::StoreWriter(std::unique_ptr<SaveFile> file) : file_(std::move(file)), thread_(&StoreWriter::Run, this) {}

StoreWriter::~StoreWriter() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    workArrived_.notify_one();
    thread_.join();
}

void StoreWriter::Submit(StoreChanges changes) {
    {
        const std::lock_guard lock(mutex_);
        pending_.Append(std::move(changes));
    }
    workArrived_.notify_one();
}

bool StoreWriter::Drain() {
    std::unique_lock lock(mutex_);
    const std::uint64_t ticket = ++drainsAsked_;
    workArrived_.notify_one();
    attemptEnded_.wait(lock, [&] { return drainsServed_ >= ticket; });
    return !failure_;
}

std::optional<std::string> StoreWriter::Failure() const {
    const std::lock_guard lock(mutex_);
    return failure_;
}

void StoreWriter::Run() {
    const auto isUrgent = [this] { return stopping_ || drainsServed_ < drainsAsked_; };

    std::unique_lock lock(mutex_);
    while (true) {
        if (failure_) {
            // New changes do not cut this pause short; a drain or the destructor does.
            workArrived_.wait_for(lock, kRetryInterval, isUrgent);
        } else {
            workArrived_.wait(lock, [&] { return isUrgent() || !pending_.IsEmpty(); });
        }
        if (stopping_) return;

        // Read before the write releases the mutex: if a third drain arrives while two are being
        // served, drainsServed_ becomes 2 and the third waits for another round.
        const std::uint64_t serving = drainsAsked_;
        if (!pending_.IsEmpty()) WritePending(lock);
        drainsServed_ = serving;
        attemptEnded_.notify_all();
    }
}

void StoreWriter::WritePending(std::unique_lock<std::mutex>& lock) {
    StoreChanges changes = std::exchange(pending_, {});
    std::optional<std::string> failure;

    lock.unlock();
    try {
        file_->Write(changes);
    } catch (const std::exception& error) {
        failure = error.what();
    }
    lock.lock();

    if (failure) {
        // The failed changes are older, so they go in front of those submitted meanwhile.
        changes.Append(std::move(pending_));
        pending_ = std::move(changes);
    }
    failure_ = std::move(failure);
}

}  // namespace kelmora
