/*
 * Reads whole files, replaces files through a temporary and a rename, and moves files aside
 * without overwriting others. A write runs in a fixed order: create the temporary, write, fsync,
 * close, rename, then fsync the directory. The system-call helpers hand failures back as errno
 * values or through errno itself, and the calling functions turn them into log lines and results.
 */
#include "engine/io/FileUtil.h"

#include "engine/core/Log.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace fs = std::filesystem;

namespace {

std::string ErrnoText(int error) { return std::strerror(error); }

// Closes the descriptor on every path out of a function.
class FileDescriptor {
public:
    // Takes ownership of the descriptor. A negative value stands for a failed open and is not
    // closed.
    explicit FileDescriptor(int fd) : m_fd(fd) {}
    ~FileDescriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int get() const { return m_fd; }
    bool valid() const { return m_fd >= 0; }
    // Closes now and reports the error close() gives, which is where some file systems report a
    // failed write.
    int Close()
    {
        int result = ::close(m_fd);
        // Cleared even when close() fails: Linux has released the number by then, and a second
        // close in the destructor could hit a file opened since.
        m_fd = -1;
        return result == 0 ? 0 : errno;
    }

private:
    int m_fd;
};

// Buffer is a byte container with reserve and a range insert, here std::string or a byte vector.
template <typename Buffer>
std::optional<Buffer> ReadWholeFile(const fs::path& path)
{
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!fd.valid()) {
        // Copied at once, because building the message may change errno.
        int error = errno;
        if (error != ENOENT)
            Debug::LogWarning("Cannot open " + path.string() + ": " + ErrnoText(error));
        return std::nullopt;
    }
    Buffer buffer;
    struct stat info {};
    // The size is just a hint that saves reallocations. The loop below reads until the end, so a
    // file that grows, or one that reports size 0, is still read in full.
    if (::fstat(fd.get(), &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0)
        buffer.reserve(static_cast<size_t>(info.st_size));
    char chunk[64 * 1024];
    for (;;) {
        ssize_t count = ::read(fd.get(), chunk, sizeof chunk);
        if (count == 0)
            break;
        if (count < 0) {
            if (errno == EINTR)
                continue;
            Debug::LogWarning("Cannot read " + path.string() + ": " + ErrnoText(errno));
            // What was read so far is dropped, so a caller does not mistake part of a file for the
            // whole.
            return std::nullopt;
        }
        buffer.insert(buffer.end(), chunk, chunk + count);
    }
    return buffer;
}

// Returns 0 or the errno of the first failed write.
int WriteAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        ssize_t count = ::write(fd, bytes.data(), bytes.size());
        if (count < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        // write() may take fewer bytes than offered: if it takes 6 of 10, the next pass offers the
        // remaining 4.
        bytes.remove_prefix(static_cast<size_t>(count));
    }
    return 0;
}

// Opens a new, unused temporary file beside the target. The name is hidden and carries the
// process id so that two processes writing the same file do not share a temporary.
int CreateTemporaryBeside(const fs::path& target, fs::path& temporary)
{
    // Shared by all threads of the process, so two threads writing the same target get different
    // names, such as .prefs.json.tmp-4242-0 and .prefs.json.tmp-4242-1.
    static std::atomic<unsigned> counter{0};
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = "." + target.filename().string() + ".tmp-" + std::to_string(::getpid()) + "-"
            + std::to_string(counter.fetch_add(1));
        temporary = target.parent_path() / name;
        // O_EXCL makes the open fail when the name exists, so a leftover temporary is not reused.
        int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        // A taken name leads to another attempt with the next number. Other errors would repeat,
        // so they go back to the caller as -1 with errno set.
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

// Makes the rename itself durable; a failure here does not undo the write, so it is not reported.
void SyncDirectory(const fs::path& directory)
{
    // A bare file name has an empty parent path, which means the current directory.
    FileDescriptor fd(::open(directory.empty() ? "." : directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.valid())
        ::fsync(fd.get());
}

std::string Timestamp()
{
    std::time_t now = std::time(nullptr);
    std::tm local {};
    // The zeros remain as the stamp when the local time cannot be worked out.
    char text[32] = "00000000-000000";
    if (::localtime_r(&now, &local))
        std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// Renames without ever replacing the destination. Returns 0 or an errno (EEXIST when taken).
int RenameNoReplace(const fs::path& from, const fs::path& to)
{
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return 0;
    int error = errno;
    // EINVAL and ENOSYS mean the exclusive rename is not supported here; any other error, EEXIST
    // included, is the real answer.
    if (error != EINVAL && error != ENOSYS)
        return error;
    // The file system cannot rename exclusively: check first, which leaves only a narrow race.
    std::error_code ec;
    // symlink_status does not follow links, so a dangling link also counts as a taken name.
    if (fs::exists(fs::symlink_status(to, ec)))
        return EEXIST;
    return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

} // namespace

std::optional<std::string> ReadTextFile(const fs::path& path) { return ReadWholeFile<std::string>(path); }

std::optional<std::vector<std::uint8_t>> ReadBinaryFile(const fs::path& path)
{
    return ReadWholeFile<std::vector<std::uint8_t>>(path);
}

bool WriteFileAtomically(const fs::path& path, std::string_view bytes)
{
    auto fail = [&path](std::string_view step, const std::string& reason) {
        Debug::LogError("Cannot write " + path.string() + ": " + std::string(step) + ": " + reason);
        return false;
    };
    if (path.filename().empty())
        return fail("no file name", "the path ends in a separator");

    fs::path directory = path.parent_path();
    if (!directory.empty()) {
        std::error_code ec;
        fs::create_directories(directory, ec);
        if (ec)
            return fail("creating " + directory.string(), ec.message());
    }

    fs::path temporary;
    FileDescriptor fd(CreateTemporaryBeside(path, temporary));
    if (!fd.valid())
        return fail("creating a temporary file", ErrnoText(errno));

    // Needed on each failure after this point. errno is saved before it runs, since unlink() may
    // overwrite it.
    auto discard = [&temporary] { ::unlink(temporary.c_str()); };
    if (int error = WriteAll(fd.get(), bytes)) {
        discard();
        return fail("writing", ErrnoText(error));
    }
    // The data must reach the disk before the rename, or a crash could leave the target's name on
    // incomplete content.
    if (::fsync(fd.get()) != 0) {
        int error = errno;
        discard();
        return fail("flushing", ErrnoText(error));
    }
    if (int error = fd.Close()) {
        discard();
        return fail("closing", ErrnoText(error));
    }
    // Works as a single atomic step because the temporary is in the target's own directory and so
    // on the same file system.
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        int error = errno;
        discard();
        return fail("replacing the file", ErrnoText(error));
    }
    SyncDirectory(directory);
    return true;
}

fs::path SetAside(const fs::path& file, std::string_view reason)
{
    // The stamp is taken once, so the attempts differ just in their suffix: none first, then -1 up
    // to -999.
    std::string base = file.filename().string() + "." + std::string(reason) + "-" + Timestamp();
    int error = 0;
    for (int counter = 0; counter < 1000; ++counter) {
        fs::path candidate = file.parent_path() / (counter == 0 ? base : base + "-" + std::to_string(counter));
        error = RenameNoReplace(file, candidate);
        if (error == 0)
            return candidate;
        // Another name helps only against a collision; a missing source or a denied permission
        // would fail again.
        if (error != EEXIST)
            break;
    }
    Debug::LogError("Cannot set aside " + file.string() + ": " + ErrnoText(error));
    return {};
}

} // namespace engine
