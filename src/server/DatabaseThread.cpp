/*
 * Hands jobs through a queue to one thread, which gives each its deadline for database locks and
 * runs it, until the destructor ends the loop.
 */
#include "server/DatabaseThread.h"

#include "engine/core/Log.h"
#include "server/Database.h"

namespace kelmora::server {

bool RunLoggingFaults(const std::function<void()>& work) {
    try {
        work();
        return true;
    } catch (const std::exception& fault) {
        Log::Error("server: {}", fault.what());
        return false;
    }
}

DatabaseThread::DatabaseThread(Database& database, std::chrono::milliseconds patience)
    : database_(database), patience_(patience), thread_([this] { Run(); }) {}

DatabaseThread::~DatabaseThread() {
    {
        // Under the lock, so that the job in hand cannot set its own deadline after this one.
        const std::lock_guard lock(mutex_);
        stopping_ = true;
        database_.StopWaitingForLocks();
    }
    wake_.notify_one();
    thread_.join();
}

void DatabaseThread::Post(std::function<void()> job) {
    {
        const std::lock_guard lock(mutex_);
        // The patience covers the time in the queue too: of 3000 ms, a job that waits 2000 ms
        // behind others has 1000 ms left for a lock.
        jobs_.push_back({std::move(job), std::chrono::steady_clock::now() + patience_});
        if (jobs_.size() > 1) Log::Debug("server: {} jobs wait for the database", jobs_.size());
    }
    wake_.notify_one();
}

void DatabaseThread::Run() {
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            if (stopping_) return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
            database_.WaitForLocksUntil(job.deadline);
        }
        // Runs without the mutex, so others can post meanwhile, and a job that throws a
        // std::exception does not end the loop.
        RunLoggingFaults(job.work);
    }
}

}  // namespace kelmora::server
