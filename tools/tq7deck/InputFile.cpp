#include "InputFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

std::string Reason() { return std::strerror(errno); }

bool ReadAll(int fd, std::string& bytes, std::string& error)
{
    struct stat st {};
    if (fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
        error = "is a directory";
        return false;
    }
    // Straight into the string, in pieces as large as the file is known to be.
    std::size_t size = 0;
    bytes.resize(S_ISREG(st.st_mode) ? static_cast<std::size_t>(st.st_size) + 1 : 1 << 16);
    for (;;) {
        if (size == bytes.size())
            bytes.resize(2 * size);
        const ssize_t n = read(fd, bytes.data() + size, bytes.size() - size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            bytes.resize(size);
            if (n < 0)
                error = Reason();
            return n == 0;
        }
        size += static_cast<std::size_t>(n);
    }
}

} // namespace

bool ReadWholeFile(const std::string& path, std::string& bytes, std::string& error)
{
    if (path == "-")
        return ReadAll(STDIN_FILENO, bytes, error);
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error = Reason();
        return false;
    }
    const bool ok = ReadAll(fd, bytes, error);
    close(fd);
    return ok;
}
