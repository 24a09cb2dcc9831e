#include "platform/core/FileSystem.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>

namespace engine {

namespace {

FileSystem::WriteListener writeListener = nullptr;
std::atomic<bool> flushToDevice{true};

std::string SystemError(const std::string& what, const std::string& path) {
    return what + " '" + path + "': " + std::strerror(errno);
}

// Closes the descriptor on every way out.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    // Closes now and reports whether the close succeeded (a failed close can mean lost data).
    bool Close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

bool WriteFully(int fd, std::span<const std::uint8_t> bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = ENOSPC;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Over a file size limit (ulimit -f) the kernel sends SIGXFSZ, which ends the process by default. Ignored,
// the write fails with EFBIG instead and is handled like a full disk.
void IgnoreFileSizeSignal() {
    std::signal(SIGXFSZ, SIG_IGN);
}

// Makes the rename itself durable; failing here does not undo the write, so it is not reported.
void SyncFolderOf(const std::string& path) {
    const std::string folder = std::filesystem::path(path).parent_path().string();
    FileDescriptor dir(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.valid()) ::fsync(dir.get());
}

}  // namespace

FileSystem::ReadResult FileSystem::ReadAll(const std::string& path, std::size_t maxBytes) {
    ReadResult result;
    // Without O_NONBLOCK, opening a pipe waits for a writer that may never come; a regular file reads the
    // same either way.
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (!file.valid()) {
        result.status = errno == ENOENT ? ReadStatus::NotFound : ReadStatus::Failed;
        result.error = SystemError("cannot open", path);
        return result;
    }
    struct stat info {};
    if (::fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode)) {
        result.status = ReadStatus::Failed;
        result.error = "'" + path + "' is not a readable file";
        return result;
    }
    if (static_cast<std::uint64_t>(info.st_size) > maxBytes) {
        result.status = ReadStatus::TooLarge;
        result.error = "'" + path + "' has " + std::to_string(info.st_size) + " bytes, more than the " +
                       std::to_string(maxBytes) + " allowed";
        return result;
    }
    // One byte more than allowed tells a file that grew since fstat.
    result.bytes.resize(static_cast<std::size_t>(info.st_size) + 1);
    std::size_t done = 0;
    while (done < result.bytes.size()) {
        const ssize_t n = ::read(file.get(), result.bytes.data() + done, result.bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            result.status = ReadStatus::Failed;
            result.error = SystemError("cannot read", path);
            result.bytes.clear();
            return result;
        }
        if (n == 0) break;
        done += static_cast<std::size_t>(n);
        if (done > maxBytes) {
            result.status = ReadStatus::TooLarge;
            result.error =
                "'" + path + "' grew beyond " + std::to_string(maxBytes) + " bytes while being read";
            result.bytes.clear();
            return result;
        }
        if (done == result.bytes.size()) result.bytes.resize(std::min(result.bytes.size() * 2, maxBytes + 1));
    }
    result.bytes.resize(done);
    return result;
}

FileResult FileSystem::WriteAtomically(const std::string& path, std::span<const std::uint8_t> bytes) {
    IgnoreFileSizeSignal();
    const std::string temporary = path + ".tmp";
    // Whatever a crash (or anyone else) left at the temporary name goes first; the file is then created
    // afresh, never opened through a link nor reused.
    if (::unlink(temporary.c_str()) != 0 && errno != ENOENT)
        return FileResult::Failure(SystemError("cannot remove the stale", temporary));
    FileDescriptor file(
        ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
    if (!file.valid()) return FileResult::Failure(SystemError("cannot create", temporary));
    std::string failure;
    if (!WriteFully(file.get(), bytes)) {
        failure = SystemError("cannot write", temporary);
    } else if (flushToDevice.load(std::memory_order_relaxed) && ::fsync(file.get()) != 0) {
        failure = SystemError("cannot flush", temporary);
    } else if (!file.Close()) {
        failure = SystemError("cannot close", temporary);
    } else if (::rename(temporary.c_str(), path.c_str()) != 0) {
        failure = SystemError("cannot replace", path);
    }
    if (!failure.empty()) {
        ::unlink(temporary.c_str());
        return FileResult::Failure(std::move(failure));
    }
    if (flushToDevice.load(std::memory_order_relaxed)) SyncFolderOf(path);
    if (writeListener) writeListener(path);
    return {};
}

void FileSystem::SetWriteListener(WriteListener listener) {
    writeListener = listener;
}

void FileSystem::SetFlushToDevice(bool flush) {
    flushToDevice.store(flush, std::memory_order_relaxed);
}

bool FileSystem::Exists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::exists(path, ec);
}

bool FileSystem::NameTaken(const std::string& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0;
}

bool FileSystem::IsRegularFile(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

FileResult FileSystem::Remove(const std::string& path) {
    if (::unlink(path.c_str()) != 0) return FileResult::Failure(SystemError("cannot remove", path));
    return {};
}

FileResult FileSystem::MakeRoomForNewFile(const std::string& path, const std::string& previous,
                                          bool& removedOther) {
    removedOther = false;
    if (!NameTaken(path)) return {};
    if (IsRegularFile(path)) return Rename(path, previous);
    removedOther = true;
    return Remove(path);
}

FileResult FileSystem::Rename(const std::string& from, const std::string& to) {
    if (::rename(from.c_str(), to.c_str()) != 0)
        return FileResult::Failure(SystemError("cannot rename", from));
    SyncFolderOf(to);
    if (writeListener) writeListener(to);
    return {};
}

FileResult FileSystem::CreateDirectories(const std::string& path) {
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    if (ec) return FileResult::Failure("cannot create folder '" + path + "': " + ec.message());
    return {};
}

}  // namespace engine
