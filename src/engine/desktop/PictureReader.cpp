/*
 * Loads and halves bitmaps on worker threads. Start queues a job, Run takes it on a free thread,
 * and Next hands results back as they finish, so the tag tells whose they are. One mutex guards
 * both queues and the count, and is not held while a file is read.
 */
#include "engine/desktop/PictureReader.h"

#include <algorithm>

namespace kelmora {

PictureReader::PictureReader(unsigned threadCount) {
    threads_.reserve(threadCount);
    for (unsigned i = 0; i < threadCount; ++i) {
        threads_.emplace_back([this](const std::stop_token& stop) { Run(stop); });
    }
}

PictureReader::~PictureReader() {
    {
        const std::scoped_lock lock(mutex_);
        // A stopped wait still returns true while jobs are queued, so without this the workers
        // would read them all before ending.
        jobs_.clear();
    }
    for (std::jthread& thread : threads_) thread.request_stop();
    threads_.clear();
}

unsigned PictureReader::DefaultThreadCount() {
    constexpr unsigned kMost = 5;
    // Eight cores give 5 threads, four give 3, and an unknown count, reported as 0, gives 1.
    return std::clamp(std::thread::hardware_concurrency(), 2U, kMost + 1) - 1;
}

void PictureReader::Start(std::size_t tag, std::filesystem::path file, std::size_t halvings) {
    {
        const std::scoped_lock lock(mutex_);
        jobs_.push_back({tag, std::move(file), halvings});
        ++outstanding_;
    }
    jobArrived_.notify_one();
}

std::optional<PictureReader::Read> PictureReader::Next() {
    std::unique_lock lock(mutex_);
    // With nothing outstanding, the wait below would never end.
    if (outstanding_ == 0) return std::nullopt;
    readDone_.wait(lock, [this] { return !done_.empty(); });
    std::optional<Read> read;
    read.swap(done_.front());
    done_.pop_front();
    --outstanding_;
    return read;
}

void PictureReader::Run(const std::stop_token& stop) {
    while (true) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            if (!jobArrived_.wait(lock, stop, [this] { return !jobs_.empty(); })) return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        std::optional<Read> read{Read{.tag = job.tag}};
        // A picture too large for memory is one that cannot be read.
        try {
            read->bitmap = Bitmap::Load(job.file);
            for (std::size_t i = 0; read->bitmap && i < job.halvings; ++i) read->bitmap = read->bitmap->Halved();
        } catch (const std::bad_alloc&) {
            // A failed read is still handed back, because Next waits for one result per job.
            read->bitmap.reset();
        }
        {
            const std::scoped_lock lock(mutex_);
            done_.push_back(std::move(read));
        }
        readDone_.notify_one();
    }
}

}  // namespace kelmora
