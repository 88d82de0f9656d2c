#include "InputFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

// A large table is read into large pages: far fewer page faults than the
// read itself would take page by page.
constexpr std::size_t kLargePagesFrom = std::size_t(4) << 20;
constexpr std::size_t kPipeBlock = std::size_t(1) << 16;

std::string Reason() { return std::strerror(errno); }

} // namespace

void InputFile::Grow(std::size_t size)
{
    ZeroArray<char> block(size, size >= kLargePagesFrom);
    if (m_size > 0)
        std::memcpy(block.Data(), m_block.Data(), m_size);
    m_block.Swap(block);
}

bool InputFile::ReadAll(int fd, std::string& error)
{
    struct stat st {};
    if (fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
        error = "is a directory";
        return false;
    }
    // Straight into the block, in pieces as large as the file is known to be.
    Grow(S_ISREG(st.st_mode) ? static_cast<std::size_t>(st.st_size) + 1 : kPipeBlock);
    for (;;) {
        if (m_size == m_block.Size())
            Grow(2 * m_size);
        const ssize_t n = read(fd, m_block.Data() + m_size, m_block.Size() - m_size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n < 0)
                error = Reason();
            return n == 0;
        }
        m_size += static_cast<std::size_t>(n);
    }
}

bool InputFile::Read(const std::string& path, std::string& error)
{
    if (path == "-")
        return ReadAll(STDIN_FILENO, error);
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error = Reason();
        return false;
    }
    const bool ok = ReadAll(fd, error);
    close(fd);
    return ok;
}
