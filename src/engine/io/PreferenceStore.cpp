/*
 * Holds the texts in a map and, beside it, the changes not yet handed over. Commit passes those
 * changes to the writer and starts an empty set; Flush and the destructor also wait for the writer
 * to finish. Without a writer the store lives in memory alone, and nothing is committed.
 */
#include "engine/io/PreferenceStore.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/StoreWriter.h"

namespace kelmora {

PreferenceStore::PreferenceStore() = default;

PreferenceStore::PreferenceStore(const std::filesystem::path& folder) {
    auto file = std::make_unique<SaveFile>(folder);
    texts_ = file->TakeContent();
    // Only logged here, as nobody can have subscribed to `problem` yet; the first commit raises
    // it.
    unreportedDamage_ = file->MovedAsideTo();
    if (unreportedDamage_) Log::Error("The save was damaged and has been moved to {}", unreportedDamage_->string());
    writer_ = std::make_unique<StoreWriter>(std::move(file));

    if (Engine::IsRunning()) Engine::Current().frameCommitted.Subscribe(*this, [this] { Commit(); });
}

PreferenceStore::~PreferenceStore() {
    if (!writer_) return;
    writer_->Submit(std::move(changes_));
    if (!writer_->Drain()) Log::Error("The last changes could not be saved: {}", writer_->Failure().value_or(""));
}

const std::string& PreferenceStore::Get(std::string_view key) const {
    static const std::string kUnset;
    const auto found = texts_.find(key);
    return found == texts_.end() ? kUnset : *found->second;
}

std::vector<std::string> PreferenceStore::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(texts_.size());
    for (const auto& entry : texts_) keys.push_back(entry.first);
    return keys;
}

void PreferenceStore::Set(std::string_view key, std::string text) {
    // A new key starts with a null pointer, so even an empty text counts as a change the first
    // time.
    auto& [storedKey, stored] = *texts_.try_emplace(std::string(key)).first;
    if (stored && *stored == text) return;

    // A new text replaces the old one, which the writer may still be reading.
    stored = std::make_shared<std::string>(std::move(text));
    if (writer_) changes_.texts.insert_or_assign(storedKey, stored);
}

void PreferenceStore::Clear() {
    texts_.clear();
    // Pending texts are dropped with the rest; those set from now on are written after the wipe.
    changes_ = {.clearFirst = true};
}

void PreferenceStore::Commit() {
    if (!writer_) return;
    if (!changes_.IsEmpty()) writer_->Submit(std::exchange(changes_, {}));
    ReportProblems();
}

bool PreferenceStore::Flush() {
    // Comes first, so that what subscribers set now is part of this commit.
    flushing.Raise();
    if (!writer_) return true;

    Commit();
    const bool durable = writer_->Drain();
    ReportProblems();
    return durable;
}

void PreferenceStore::ReportProblems() {
    if (const auto movedTo = std::exchange(unreportedDamage_, std::nullopt)) {
        problem.Raise(fmt::format("存档已损坏，原文件保留为 {}", movedTo->filename().string()));
    }

    const auto failure = writer_->Failure();
    // Three failing commits in a row raise one message; a success in between resets the flag, and
    // the next failure is told again.
    const bool wereFailing = std::exchange(writesFailing_, failure.has_value());
    if (failure && !wereFailing) {
        Log::Error("The save cannot be written: {}", *failure);
        problem.Raise("存档写入失败，请检查磁盘空间，游戏将自动重试");
    }
}

}  // namespace kelmora
