/*
 * Writes deck files to disk in two ways, and reads them back at given offsets. InPlaceFile opens
 * an existing file read-write, reports its identity (device, inode, size, modification time in
 * nanoseconds and the item count stored at deck::kSettingsOffset), and patches chosen offsets with
 * positioned writes. AtomicFile follows symbolic links to the final target, streams data into a
 * hidden temporary file beside it with the target's mode, and asks the kernel to start write-back
 * every few megabytes. On Commit it syncs the file, records its identity, renames it over the
 * target and syncs the directory. AtomicFile keeps the first error text; InPlaceFile keeps the
 * latest.
 */
#include "document/SafeFile.h"

#include "document/DeckLayout.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Loops because write and pwrite may take fewer bytes than asked. An EINTR retries the same call.
// A zero return is turned into EIO so the caller's strerror text names an error. When positioned
// is false the offset is still advanced but unused, and the file position moves instead.
bool WriteAll(int fd, const char* p, std::size_t size, std::int64_t offset, bool positioned)
{
    while (size > 0) {
        const ssize_t n = positioned ? pwrite(fd, p, size, offset) : write(fd, p, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = EIO;
            return false;
        }
        p += n;
        offset += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// Examples: "deck" gives ".", "/deck" gives "/", "a/b/deck" gives "a/b".
std::string Directory(const std::string& path)
{
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// The mode a new file gets: the old file's, or what the umask allows.
mode_t NewFileMode(const std::string& path)
{
    struct stat st {};
    // The mask 07777 keeps the permission, setuid, setgid and sticky bits and drops the file-type
    // bits.
    if (stat(path.c_str(), &st) == 0)
        return st.st_mode & 07777;
    // umask can only be read by setting it, so it is set to 0 and put back at once. With umask 022
    // and no existing file, the result is 0666 & ~022 = 0644.
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

// The file a chain of links ends at (it may not exist yet): a save replaces
// that file, so the links keep pointing at the deck.
std::string LinkTarget(std::string path)
{
    // Follows at most 40 links, so a loop of links ends with the path reached so far.
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st {};
        if (lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
            break;
        // A link's st_size is its target's length. The extra byte shows a target that grew between
        // lstat and readlink, because n then fills the buffer, and the walk stops there.
        std::string target(static_cast<std::size_t>(st.st_size) + 1, '\0');
        const ssize_t n = readlink(path.c_str(), target.data(), target.size());
        if (n <= 0 || static_cast<std::size_t>(n) >= target.size())
            break;
        target.resize(static_cast<std::size_t>(n));
        // A relative target is resolved against the link's own directory, not the current
        // directory.
        path = target.front() == '/' ? target : Directory(path) + "/" + target;
    }
    return path;
}

bool IsOtherThanFile(const std::string& path)
{
    struct stat st {};
    // A path that does not exist yet is not reported, so a save may create the file.
    return stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode);
}

void SyncDirectory(const std::string& dir)
{
    // Makes the rename itself durable. If the directory cannot be opened, the step is skipped.
    const int fd = open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        fsync(fd);
        close(fd);
    }
}

} // namespace

bool ReadFullyAt(int fd, void* data, std::size_t size, std::int64_t offset)
{
    auto* p = static_cast<char*>(data);
    while (size > 0) {
        const ssize_t n = pread(fd, p, size, offset);
        if (n < 0 && errno == EINTR)
            continue;
        // A zero return means the file ended before size bytes were read.
        if (n <= 0)
            return false;
        p += n;
        offset += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

DeckIdentity IdentityOf(const struct stat& st, int count)
{
    // The time is folded into nanoseconds: 2 s and 5 ns give 2000000005.
    return {true,
            static_cast<std::uint64_t>(st.st_dev),
            static_cast<std::uint64_t>(st.st_ino),
            static_cast<std::int64_t>(st.st_size),
            static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec,
            count};
}

InPlaceFile::~InPlaceFile()
{
    if (m_fd >= 0)
        close(m_fd);
}

bool InPlaceFile::Fail()
{
    m_error = std::strerror(errno);
    return false;
}

bool InPlaceFile::Open(const std::string& path)
{
    // Read as well: the header's item count tells whether this is still the deck.
    m_fd = open(path.c_str(), O_RDWR | O_CLOEXEC);
    if (m_fd < 0) {
        // Only ENOENT marks the file missing. Other errors, such as permission denied, leave
        // Missing false.
        m_missing = errno == ENOENT;
        return Fail();
    }
    return true;
}

bool InPlaceFile::Identify(DeckIdentity& out)
{
    struct stat st {};
    if (fstat(m_fd, &st) != 0)
        return Fail();
    std::int32_t count = -1;
    // Any short or failed read, such as a file ending before the four bytes, leaves the count at
    // -1.
    if (pread(m_fd, &count, 4, deck::kSettingsOffset) != 4)
        count = -1;
    out = IdentityOf(st, count);
    return true;
}

bool InPlaceFile::WriteAt(std::int64_t offset, const void* data, std::size_t size)
{
    return WriteAll(m_fd, static_cast<const char*>(data), size, offset, true) || Fail();
}

bool InPlaceFile::Close()
{
    const int fd = m_fd;
    // The descriptor is marked closed before close, so the destructor does not close it a second
    // time even when close fails.
    m_fd = -1;
    return close(fd) == 0 || Fail();
}

AtomicFile::~AtomicFile()
{
    // A file that was never committed is removed, and the target is left as it was.
    if (m_fd >= 0) {
        close(m_fd);
        unlink(m_tempPath.c_str());
    }
}

bool AtomicFile::Fail()
{
    // Only the first failure is kept, so later cleanup steps do not hide the cause.
    if (m_error.empty())
        m_error = std::strerror(errno);
    return false;
}

bool AtomicFile::Open(const std::string& path)
{
    m_path = LinkTarget(path);
    if (IsOtherThanFile(m_path)) {
        m_error = "it is not a regular file";
        return false;
    }
    const std::size_t slash = m_path.find_last_of('/');
    const std::string name = slash == std::string::npos ? m_path : m_path.substr(slash + 1);
    // The temporary file is a hidden sibling, such as dir/.deck.XXXXXX. Because it shares the
    // target's directory, the final rename stays on one file system.
    m_tempPath = Directory(m_path) + "/." + name + ".XXXXXX";
    m_fd = mkstemp(m_tempPath.data());
    if (m_fd < 0)
        return Fail();
    // mkstemp creates the file with mode 0600. fchmod gives it the old file's mode, or the umask
    // default, before any data goes in.
    return fchmod(m_fd, NewFileMode(m_path)) == 0 || Fail();
}

bool AtomicFile::Write(const char* data, std::size_t size)
{
    if (!WriteAll(m_fd, data, size, 0, false))
        return Fail();
    // The running total tells StartWriteBack how much has not yet been handed to the disk.
    m_nWritten += size;
    StartWriteBack();
    return true;
}

// The disk starts on what is written while the rest is made, so the sync of
// a large file at its commit waits only for the last piece.
void AtomicFile::StartWriteBack()
{
#ifdef SYNC_FILE_RANGE_WRITE
    // kWriteBackPiece is 8 MiB. With 20 MiB written and 0 handed over, one call hands over all 20
    // MiB and moves the mark to 20 MiB.
    if (m_nWritten - m_nWrittenBack < kWriteBackPiece)
        return;
    sync_file_range(m_fd, static_cast<off_t>(m_nWrittenBack), static_cast<off_t>(m_nWritten - m_nWrittenBack),
                    SYNC_FILE_RANGE_WRITE);
    m_nWrittenBack = m_nWritten;
#endif
}

bool AtomicFile::Commit()
{
    struct stat st {};
    // fsync comes before rename, so the name never points at data that is not yet on disk. The
    // identity read here stays valid after the rename, which keeps the inode.
    if (fsync(m_fd) != 0 || fstat(m_fd, &st) != 0)
        return Fail();
    m_committed = IdentityOf(st, 0);
    const int fd = m_fd;
    // Clearing m_fd first stops the destructor from unlinking the temporary file, which becomes
    // the target once the rename succeeds.
    m_fd = -1;
    if (close(fd) != 0 || rename(m_tempPath.c_str(), m_path.c_str()) != 0) {
        Fail();
        // After this point the destructor no longer removes the temporary file, so a failed close
        // or rename removes it here.
        unlink(m_tempPath.c_str());
        return false;
    }
    SyncDirectory(Directory(m_path));
    return true;
}
