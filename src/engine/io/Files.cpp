/*
 * Reads whole files, and writes them through POSIX calls whose errors become exceptions.
 * WritePrivateFile builds on PrivateFile: it fills a draft beside the file and renames it into
 * place once Overwrite has seen it onto the disk.
 */
#include "engine/io/Files.h"

#include <cerrno>
#include <fstream>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kelmora {
namespace {

[[noreturn]] void ThrowLastError(const std::filesystem::path& file) {
    throw std::system_error(errno, std::generic_category(), file.string());
}

}  // namespace

std::optional<std::string> ReadWholeFile(const std::filesystem::path& file) {
    if (!std::filesystem::exists(file)) return std::nullopt;

    std::string content(std::filesystem::file_size(file), '\0');
    std::ifstream stream(file, std::ios::binary);
    if (!stream.read(content.data(), std::ssize(content))) ThrowLastError(file);
    return content;
}

void WritePrivateFile(const std::filesystem::path& file, std::string_view content) {
    const std::filesystem::path draft = file.string() + ".new";
    // Has to finish before the rename, or a crash could leave the file's name on unwritten
    // content. The draft lies in the same folder because a rename cannot cross file systems.
    PrivateFile(draft).Overwrite(content);
    std::filesystem::rename(draft, file);
}

void CreatePrivateFolder(const std::filesystem::path& folder) {
    if (std::filesystem::create_directories(folder)) {
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
    }
}

// Opening does not truncate, so a file that another process has locked keeps its content.
// O_CLOEXEC keeps the descriptor, and the lock that goes with it, from programs this process
// starts.
PrivateFile::PrivateFile(std::filesystem::path file)
    : file_(std::move(file)), descriptor_(open(file_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR)) {
    if (descriptor_ < 0) ThrowLastError(file_);
}

PrivateFile::~PrivateFile() {
    close(descriptor_);
}

bool PrivateFile::TryLock() {
    if (flock(descriptor_, LOCK_EX | LOCK_NB) == 0) return true;
    if (errno != EWOULDBLOCK) ThrowLastError(file_);
    return false;
}

void PrivateFile::Overwrite(std::string_view content) {
    if (ftruncate(descriptor_, 0) != 0) ThrowLastError(file_);
    for (off_t done = 0; done < std::ssize(content);) {
        // May write less than asked: after 4 bytes of 10, the next round goes on at offset 4.
        const ssize_t written = pwrite(descriptor_, content.data() + done, content.size() - done, done);
        if (written >= 0) {
            done += written;
        } else if (errno != EINTR) {
            ThrowLastError(file_);
        }
    }
    if (fsync(descriptor_) != 0) ThrowLastError(file_);
}

}  // namespace kelmora
