// The real file system.
#include "platform/std_file_system.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>
#include <vector>

#include "engine/ascii_case.h"

namespace velmora::platform {

namespace fs = std::filesystem;

namespace {

std::string system_error(std::string_view what, const fs::path& path, int error_number) {
    return std::string(what) + " " + path.string() + ": " + std::strerror(error_number);
}

// Writes bytes to a new file in folder named after stem; its path, or nullopt with error set.
// The bytes are on the disk (fsync) before it returns, so a rename over the old file never
// leaves an empty one after a crash.
std::optional<fs::path> write_temporary(const fs::path& folder, const std::string& stem, const std::string& bytes,
                                        mode_t mode, std::string& error) {
    std::string pattern = (folder / ("." + stem + ".XXXXXX")).string();
    // mkstemp fills in the XXXXXX in place and opens a new file, hidden by its leading dot, beside
    // the target.
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0) {
        error = system_error("cannot create a file in", folder, errno);
        return std::nullopt;
    }
    const fs::path path = pattern;
    std::size_t done = 0;
    int failure = 0;
    while (done < bytes.size() && failure == 0) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        // A write of zero bytes is taken as EIO, so the loop cannot spin forever.
        if (n <= 0)
            failure = n < 0 ? errno : EIO;
        else
            done += static_cast<std::size_t>(n);
    }
    // The mode is set after writing, so the file that the rename puts in place carries the old
    // file's bits.
    if (failure == 0 && ::fchmod(fd, mode) != 0) failure = errno;
    if (failure == 0 && ::fsync(fd) != 0) failure = errno;
    // A failing close counts as well, but never hides an earlier error.
    if (::close(fd) != 0 && failure == 0) failure = errno;
    if (failure != 0) {
        ::unlink(path.c_str());
        error = system_error("cannot write", path, failure);
        return std::nullopt;
    }
    return path;
}

}  // namespace

bool StdFileSystem::exists(const fs::path& path) const {
    std::error_code ec;
    // The error_code overload keeps a missing or unreadable path from throwing: it yields false
    // instead. A link to a regular file counts.
    return fs::is_regular_file(path, ec);
}

std::optional<FileSystem::Clock::time_point> StdFileSystem::modification_time(const fs::path& path) const {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return std::nullopt;
    const auto written = fs::last_write_time(path, ec);
    if (ec) return std::nullopt;
    // last_write_time is on file_clock. to_sys converts it, and the cast matches system_clock's
    // tick.
    return std::chrono::time_point_cast<Clock::duration>(std::chrono::file_clock::to_sys(written));
}

FileSystem::Clock::time_point StdFileSystem::now() const { return Clock::now(); }

std::optional<std::string> StdFileSystem::read_file(const fs::path& path) const { return read_whole_file(path); }

std::optional<fs::path> StdFileSystem::find_ignoring_case(const fs::path& folder, std::string_view name) const {
    if (name.empty()) return std::nullopt;
    std::error_code ec;
    const fs::path exact = folder / fs::path(name);
    // The filename test makes sure name is a single component. For "a/b" the filename is "b", so
    // this exact shortcut is skipped.
    if (exact.filename() == fs::path(name) && fs::is_regular_file(exact, ec)) return exact;

    std::optional<fs::path> best;
    fs::directory_iterator it(folder, ec);
    if (ec) return std::nullopt;
    for (const fs::directory_iterator end; it != end; it.increment(ec)) {
        // An error while listing stops the search with the best match found so far.
        if (ec) break;
        const fs::path& candidate = it->path();
        const std::string file_name = candidate.filename().string();
        if (!engine::EqualIgnoringCase(file_name, name)) continue;
        std::error_code type_ec;
        if (!fs::is_regular_file(candidate, type_ec)) continue;
        // Among several matches the smallest name in byte order wins: "CURRENCY.TXT" beats
        // "currency.txt" because 'C' sorts before 'c'.
        if (!best || file_name < best->filename().string()) best = candidate;
    }
    return best;
}

bool StdFileSystem::create_folders(const fs::path& folder, std::string& error) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    // is_directory decides the outcome. A path that exists without being a folder, and raised no
    // error, is reported as "not a folder".
    if (!ec && fs::is_directory(folder, ec)) return true;
    error = "cannot create " + folder.string() + ": " + (ec ? ec.message() : std::string("not a folder"));
    return false;
}

bool StdFileSystem::replace_files(std::span<const Replacement> replacements, std::string& error) {
    std::vector<fs::path> written;
    const auto discard_from = [&written](std::size_t first) {
        for (std::size_t i = first; i < written.size(); ++i) ::unlink(written[i].c_str());
    };
    // First phase: every new file is written before any rename, so a failure here leaves all
    // targets untouched and removes the temporaries.
    for (const Replacement& r : replacements) {
        // A file already there keeps its permission bits; one its owner made read-only is not
        // replaced behind the owner's back.
        mode_t mode = 0644;
        struct stat status {};
        if (::stat(r.path.c_str(), &status) == 0) {
            if ((status.st_mode & S_IWUSR) == 0) {
                error = system_error("cannot replace", r.path, EACCES) + " (the file is read-only)";
                discard_from(0);
                return false;
            }
            // Keeps all permission bits, set-id and sticky included. A file that does not exist
            // yet gets 0644.
            mode = status.st_mode & 07777;
        }
        const auto temporary = write_temporary(r.path.parent_path(), r.path.filename().string(), r.bytes, mode, error);
        if (!temporary) {
            discard_from(0);
            return false;
        }
        written.push_back(*temporary);
    }
    // Second phase: the renames run in order. When rename i fails, the targets before i are
    // already replaced, and the temporaries from i onward are removed.
    for (std::size_t i = 0; i < written.size(); ++i) {
        if (::rename(written[i].c_str(), replacements[i].path.c_str()) != 0) {
            error = system_error("cannot replace", replacements[i].path, errno);
            discard_from(i);
            return false;
        }
    }
    return true;
}

std::string StdFileSystem::read_failure(const fs::path& path) const { return ReadFailure(path); }

std::string ReadFailure(const fs::path& path) {
    std::error_code ec;
    // A folder would open read-only without error, so it is reported as EISDIR up front.
    if (fs::is_directory(path, ec)) return system_error("cannot read", path, EISDIR);
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return system_error("cannot read", path, errno);
    ::close(fd);
    // The file opens now, so no reason is known, and the message carries no reason part.
    return "cannot read " + path.string();
}

std::optional<std::string> read_whole_file(const fs::path& path) {
    // Read with the system calls: a stream would set up a buffer and a locale for one read.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat st {};
    // fstat on the open descriptor checks the very file being read.
    if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) return std::nullopt;
    try {
        std::string bytes;
        // st_size only pre-sizes the buffer. Reading goes on to end of file, so a file that
        // reports size 0 is still read whole.
        if (st.st_size > 0) bytes.reserve(static_cast<std::size_t>(st.st_size));
        char buffer[16384];
        for (;;) {
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) return std::nullopt;
            if (n == 0) return bytes;
            bytes.append(buffer, static_cast<std::size_t>(n));
        }
    } catch (const std::exception&) {
        // Out of memory on a huge file reads as "cannot be read".
        return std::nullopt;
    }
}

bool StdFileSystem::append_locked(const fs::path& path, const AppendText& text, std::string& error) {
    // O_APPEND puts each write at the end, even when another process appended in the meantime. A
    // missing file is made with 0644.
    const int fd = ::open(path.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = "cannot open " + path.string() + " for appending";
        return false;
    }
    // flock, not fcntl locks: held by the open file, so a second open in this process waits too.
    while (::flock(fd, LOCK_EX) != 0 && errno == EINTR) {
    }
    struct stat st {};
    // Emptiness is judged after the lock is taken, so two writers cannot both see an empty file. A
    // failing fstat also counts as empty.
    const bool empty = ::fstat(fd, &st) != 0 || st.st_size == 0;
    char head[128] = {};
    // pread reads from offset 0 without moving the file offset, and reads at most 127 bytes. A
    // 10-byte file gives a 10-byte head; a 500-byte file gives its first 127.
    const ssize_t n = empty ? 0 : ::pread(fd, head, sizeof head - 1, 0);
    const std::string bytes = text(empty, std::string_view(head, n > 0 ? static_cast<std::size_t>(n) : 0));
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t w = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (w < 0 && errno == EINTR) continue;
        // A zero-byte write or an error stops the loop. The shortfall is reported below.
        if (w <= 0) break;
        done += static_cast<std::size_t>(w);
    }
    // The lock goes with the close. A failing close counts as a write failure.
    const bool closed = ::close(fd) == 0;
    if (done != bytes.size() || !closed) {
        error = "cannot write to " + path.string();
        return false;
    }
    return true;
}

}  // namespace velmora::platform
