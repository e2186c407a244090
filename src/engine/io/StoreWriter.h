// The thread that takes the preference store's changes to the disk, so that no frame waits for it. Frames that pile
// up behind a slow or failed write are joined into one transaction: the file always holds the end of some frame.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "engine/io/SaveFile.h"

namespace kelmora {

class StoreWriter {
public:
    explicit StoreWriter(std::unique_ptr<SaveFile> file);
    // Gives up what is still unwritten: drain first.
    ~StoreWriter();

    void Submit(StoreChanges changes);
    // Waits until all that was submitted is durable; false when an attempt made after the call failed.
    bool Drain();
    // Why the latest write failed; none once one has succeeded.
    std::optional<std::string> Failure() const;

private:
    void Run();
    void WritePending(std::unique_lock<std::mutex>& lock);

    std::unique_ptr<SaveFile> file_;

    mutable std::mutex mutex_;
    std::condition_variable workArrived_;
    std::condition_variable attemptEnded_;
    StoreChanges pending_;
    std::optional<std::string> failure_;
    std::uint64_t drainsAsked_ = 0;
    std::uint64_t drainsServed_ = 0;
    bool stopping_ = false;

    std::thread thread_;
};

}  // namespace kelmora
