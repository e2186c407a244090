// Reads picture files on a few threads of its own, so that a scene which shows many new pictures at once waits for the
// slowest of them rather than for all of them in turn. Pictures are handed back as they are done, so that each can go
// to the graphics card and be let go of while the others are still being read.
#pragma once

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "engine/desktop/Bitmap.h"

namespace kelmora {

class PictureReader {
public:
    struct Read {
        std::size_t tag = 0;           // The asker's own.
        std::optional<Bitmap> bitmap;  // None when the file cannot be read.
    };

    explicit PictureReader(unsigned threadCount = DefaultThreadCount());
    // Reads that have not started are given up.
    ~PictureReader();

    PictureReader(const PictureReader&) = delete;
    PictureReader& operator=(const PictureReader&) = delete;

    // Starts reading the file's picture, to be halved `halvings` times.
    void Start(std::size_t tag, std::filesystem::path file, std::size_t halvings);
    // Waits for the next of the reads started that is done; none when all were handed back.
    std::optional<Read> Next();

    // One fewer than the cores, because the frame's own thread waits alongside, and no more than five: beyond that a
    // scene opens hardly sooner, and the pictures being read at once take more memory.
    static unsigned DefaultThreadCount();

private:
    struct Job {
        std::size_t tag = 0;
        std::filesystem::path file;
        std::size_t halvings = 0;
    };

    void Run(const std::stop_token& stop);

    std::mutex mutex_;
    std::condition_variable_any jobArrived_;
    std::condition_variable readDone_;
    std::deque<Job> jobs_;
    std::deque<std::optional<Read>> done_;  // Optional, which g++ 12 moves out of without a false warning.
    std::size_t outstanding_ = 0;           // Started and not yet handed back.
    std::vector<std::jthread> threads_;
};

}  // namespace kelmora
