/*
 * Runs ReadDeck on a worker thread the constructor starts, and hands the result out through Take.
 * Take joins that thread or, when none could be started, reads in the caller's thread. Running out
 * of memory while reading becomes a CannotOpen status.
 */
#include "document/BackgroundDeckRead.h"

#include <new>
#include <system_error>

BackgroundDeckRead::BackgroundDeckRead(std::string path) : m_strPath(std::move(path))
{
    try {
        m_thread = std::jthread([this] { Read(); });
    } catch (const std::system_error&) {
        // Take reads in the caller's thread.
    }
}

void BackgroundDeckRead::Read()
{
    try {
        m_image = ReadDeck(m_strPath, m_status);
    } catch (const std::bad_alloc&) {
        m_image.reset();
        m_status = {DeckResult::CannotOpen, "There is not enough memory to open this file."};
    }
}

DeckImagePtr BackgroundDeckRead::Take(DeckStatus& status)
{
    if (m_thread.joinable())
        m_thread.join();
    else
        Read();
    status = m_status;
    return std::move(m_image);
}
