/*
 * Hands out zero-filled anonymous mappings, and can prefault them, unmap them or set pages past a
 * point back to zero.
 */
#include "ZeroArray.h"

#include <cstdint>

#include <sys/mman.h>
#include <unistd.h>

void* AllocateZeroPages(std::size_t bytes, bool largePages)
{
    // A zero-byte request maps one byte, and ReleaseZeroPages unmaps by the same rule.
    if (bytes == 0)
        bytes = 1;
    void* p = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (p == MAP_FAILED)
        throw std::bad_alloc();
#ifdef MADV_HUGEPAGE
    if (largePages)
        madvise(p, bytes, MADV_HUGEPAGE);
#else
    (void)largePages;
#endif
    return p;
}

void PrefaultZeroPages(void* p, std::size_t bytes)
{
#ifdef MADV_POPULATE_WRITE
    const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    // madvise needs a page-aligned start, so the start is rounded down and the length rounded up
    // to whole pages.
    const auto start = reinterpret_cast<std::uintptr_t>(p) / page * page;
    const auto end = reinterpret_cast<std::uintptr_t>(p) + bytes;
    if (bytes > 0)
        madvise(reinterpret_cast<void*>(start), (end - start + page - 1) / page * page, MADV_POPULATE_WRITE);
#else
    (void)p;
    (void)bytes;
#endif
}

void ReleaseZeroPages(void* p, std::size_t bytes) { munmap(p, bytes == 0 ? 1 : bytes); }

void ClearZeroPagesFrom(void* p, std::size_t from, std::size_t bytes)
{
    const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    // Only whole pages from the first page boundary at or after from are discarded, and they read
    // as zero again. With 4096-byte pages and from 5000, bytes 5000 to 8191 keep their contents.
    const std::size_t start = (from + page - 1) / page * page;
    if (start < bytes)
        madvise(static_cast<char*>(p) + start, bytes - start, MADV_DONTNEED);
}
