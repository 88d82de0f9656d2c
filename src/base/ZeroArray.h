#pragma once

#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>

// Memory straight from the system, zero-filled: untouched pages cost nothing,
// so the arrays sized for the largest deck stay cheap while a small deck is
// open. Large pages, where asked for, make filling a big array much faster.
void* AllocateZeroPages(std::size_t bytes, bool largePages);
void ReleaseZeroPages(void* p, std::size_t bytes);
// Makes the pages under `bytes` bytes of such memory from `p` on present, as
// writing would, without changing what they hold; safe while another thread
// writes them. Where the system cannot, nothing happens.
void PrefaultZeroPages(void* p, std::size_t bytes);
// Gives back the memory of the whole pages from `from` on; they read as zero again.
void ClearZeroPagesFrom(void* p, std::size_t from, std::size_t bytes);

// A fixed array allocated once. T must be valid when all its bytes are zero.
// For T that needs destroying, the array remembers the highest slot handed
// out for writing, so releasing it visits only what was used.
template <class T>
class ZeroArray {
    static constexpr bool kDestroys = !std::is_trivially_destructible_v<T>;

public:
    ZeroArray() = default;
    explicit ZeroArray(std::size_t size, bool largePages = false) { Allocate(size, largePages); }
    ZeroArray(const ZeroArray&) = delete;
    ZeroArray& operator=(const ZeroArray&) = delete;
    ZeroArray(ZeroArray&& other) noexcept { Swap(other); }
    ZeroArray& operator=(ZeroArray&& other) noexcept
    {
        ZeroArray(std::move(other)).Swap(*this);
        return *this;
    }
    ~ZeroArray() { Release(); }

    void Allocate(std::size_t size, bool largePages = false)
    {
        void* p = AllocateZeroPages(size * sizeof(T), largePages);
        Release();
        m_p = static_cast<T*>(p);
        m_size = size;
    }
    void Release()
    {
        if (!m_p)
            return;
        if constexpr (kDestroys)
            for (std::size_t i = 0; i < m_used; ++i)
                m_p[i].~T();
        ReleaseZeroPages(m_p, m_size * sizeof(T));
        m_p = nullptr;
        m_size = m_used = 0;
    }
    void Swap(ZeroArray& other) noexcept
    {
        std::swap(m_p, other.m_p);
        std::swap(m_size, other.m_size);
        std::swap(m_used, other.m_used);
    }

    // Slots from `from` on are no longer needed: their memory goes back.
    void ReleaseFrom(std::size_t from)
    {
        static_assert(!kDestroys, "only for slots that need no destroying");
        if (m_p && from < m_size)
            ClearZeroPagesFrom(m_p, from * sizeof(T), m_size * sizeof(T));
    }

    bool Allocated() const { return m_p != nullptr; }
    std::size_t Size() const { return m_size; }
    T* Data()
    {
        if constexpr (kDestroys)
            m_used = m_size;
        return m_p;
    }
    const T* Data() const { return m_p; }
    // The first `count` slots, for writing in a row.
    T* Slots(std::size_t count)
    {
        if constexpr (kDestroys)
            if (count > m_used)
                m_used = count;
        return m_p;
    }
    T& operator[](std::size_t i)
    {
        if constexpr (kDestroys)
            if (i >= m_used)
                m_used = i + 1;
        return m_p[i];
    }
    const T& operator[](std::size_t i) const { return m_p[i]; }

private:
    T* m_p = nullptr;
    std::size_t m_size = 0;
    std::size_t m_used = 0;  // slots below this may need destroying
};
