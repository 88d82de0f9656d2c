#pragma once

#include "document/DeckFile.h"

#include <atomic>
#include <string>
#include <thread>

// Reads a deck on a thread of its own, so that a window can show and answer
// while a large deck is read. Nothing else is touched: the caller takes the
// deck once Done() holds and installs it itself.
class BackgroundDeckRead {
public:
    // Starts the read; where no thread can be had, Take reads.
    explicit BackgroundDeckRead(std::string path);
    BackgroundDeckRead(const BackgroundDeckRead&) = delete;
    BackgroundDeckRead& operator=(const BackgroundDeckRead&) = delete;

    const std::string& Path() const { return m_strPath; }
    bool Done() const { return m_bDone.load(std::memory_order_acquire); }
    // How far the texts are: item `ItemsRead()` of `Count()`. Count stays 0
    // for a deck too small to report its progress.
    int ItemsRead() const { return m_nRead.load(std::memory_order_relaxed); }
    int Count() const { return m_nCount.load(std::memory_order_relaxed); }
    // The deck, or null with `status` saying why; once Done() holds.
    DeckImagePtr Take(DeckStatus& status);

private:
    void Read();

    const std::string m_strPath;
    DeckImagePtr m_image;
    DeckStatus m_status;
    std::atomic<int> m_nRead{0};
    std::atomic<int> m_nCount{0};
    std::atomic<bool> m_bDone{false};
    std::jthread m_thread;  // last: it starts when everything above is ready, and is joined first
};
