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

// A fixed array allocated once. T must be valid when all its bytes are zero.
template <class T>
class ZeroArray {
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
        if constexpr (!std::is_trivially_destructible_v<T>)
            for (std::size_t i = 0; i < m_size; ++i)
                m_p[i].~T();
        ReleaseZeroPages(m_p, m_size * sizeof(T));
        m_p = nullptr;
        m_size = 0;
    }
    void Swap(ZeroArray& other) noexcept
    {
        std::swap(m_p, other.m_p);
        std::swap(m_size, other.m_size);
    }

    bool Allocated() const { return m_p != nullptr; }
    std::size_t Size() const { return m_size; }
    T* Data() { return m_p; }
    const T* Data() const { return m_p; }
    T& operator[](std::size_t i) { return m_p[i]; }
    const T& operator[](std::size_t i) const { return m_p[i]; }

private:
    T* m_p = nullptr;
    std::size_t m_size = 0;
};
