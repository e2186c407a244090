// The one thread on which a running server uses its database. Whatever needs the database waits here, in the order it
// came, and nothing else waits with it: another program that holds the database holds up only such work.
#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace kelmora::server {

class Database;

// Runs `work` and logs what it throws; returns whether it finished.
bool RunLoggingFaults(const std::function<void()>& work);

class DatabaseThread {
public:
    // A job may wait for a lock of the database until `patience` after it was handed in; then its statement throws
    // DatabaseBusy.
    DatabaseThread(Database& database, std::chrono::milliseconds patience);
    DatabaseThread(const DatabaseThread&) = delete;
    DatabaseThread& operator=(const DatabaseThread&) = delete;
    // Cuts short the job in hand where it waits for a lock, so that it fails as if it had waited too long, and drops
    // the others.
    ~DatabaseThread();

    // What `job` throws is logged.
    void Post(std::function<void()> job);

private:
    struct Job {
        std::function<void()> work;
        std::chrono::steady_clock::time_point deadline;
    };

    void Run();

    Database& database_;
    const std::chrono::milliseconds patience_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> jobs_;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace kelmora::server
