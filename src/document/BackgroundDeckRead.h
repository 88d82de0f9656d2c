#pragma once

#include "document/DeckFile.h"

#include <string>
#include <thread>

// Reads a deck on a thread of its own, so that the caller can go on with
// other work meanwhile. Nothing else is touched: the caller takes the deck
// and installs it itself.
class BackgroundDeckRead {
public:
    // Starts the read; where no thread can be had, Take reads.
    explicit BackgroundDeckRead(std::string path);
    BackgroundDeckRead(const BackgroundDeckRead&) = delete;
    BackgroundDeckRead& operator=(const BackgroundDeckRead&) = delete;

    // Waits for the read; the deck, or null with `status` saying why. Once.
    DeckImagePtr Take(DeckStatus& status);

private:
    void Read();

    const std::string m_strPath;
    DeckImagePtr m_image;
    DeckStatus m_status;
    std::jthread m_thread;  // last: it starts when everything above is ready, and is joined first
};
