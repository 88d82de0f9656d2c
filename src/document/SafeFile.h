#pragma once

#include "document/DeckFile.h"
#include "document/DeckIdentity.h"

#include <cstdint>
#include <string>
#include <vector>

struct stat;

// Reads `size` bytes at `offset` of the open file `fd`; false when the file
// ends first or cannot be read.
bool ReadFullyAt(int fd, void* data, std::size_t size, std::int64_t offset);

// The identity of a file from its status; its layout is sized by `count` items.
DeckIdentity IdentityOf(const struct stat& st, int count);

// An existing file rewritten in place at chosen offsets; never creates one.
class InPlaceFile {
public:
    InPlaceFile() = default;
    InPlaceFile(const InPlaceFile&) = delete;
    InPlaceFile& operator=(const InPlaceFile&) = delete;
    ~InPlaceFile();

    bool Open(const std::string& path);
    // After a failed Open: there was no file to write.
    bool Missing() const { return m_missing; }
    // The file as it is now, with the item count its header holds (-1 when
    // it is too short to hold one).
    bool Identify(DeckIdentity& out);
    bool WriteAt(std::int64_t offset, const void* data, std::size_t size);
    template <class T>
    bool WriteAt(std::int64_t offset, const std::vector<T>& values)
    {
        return WriteAt(offset, values.data(), values.size() * sizeof(T));
    }
    bool Close();
    const std::string& Error() const { return m_error; }

private:
    bool Fail();

    int m_fd = -1;
    bool m_missing = false;
    std::string m_error;
};

// A new file written beside the target and renamed over it once it is
// complete and on disk, so a crash or a full disk leaves either the old file
// or the new one, never a torn one.
class AtomicFile : public ByteSink {
public:
    AtomicFile() = default;
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;
    ~AtomicFile() override;

    bool Open(const std::string& path);
    bool Write(const char* data, std::size_t size) override;
    bool Commit();
    // The committed file once Commit has succeeded; its item count is the caller's.
    const DeckIdentity& Committed() const { return m_committed; }
    // Why the last step failed, for a message.
    std::string Error() const { return m_error.empty() ? "the data could not be written" : m_error; }

private:
    bool Fail();
    void StartWriteBack();

    static constexpr std::uint64_t kWriteBackPiece = std::uint64_t(8) << 20;

    std::string m_path;
    std::string m_tempPath;
    int m_fd = -1;
    std::uint64_t m_nWritten = 0;
    std::uint64_t m_nWrittenBack = 0;  // handed to the disk already
    std::string m_error;
    DeckIdentity m_committed;
};
