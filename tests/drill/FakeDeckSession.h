#pragma once

#include "FakeDrillWindow.h"

#include "document/DeckFile.h"

#include <string>
#include <utility>

// A deck file opened into the fake window and its drill state written back,
// the way the main window does it, so that tests and the fuzzer see what a
// user's file would hold.
inline bool OpenDeckFile(FakeDrillWindow& win, const std::string& path, DeckStatus& status)
{
    DeckImagePtr image = ReadDeck(path, status);
    if (!image)
        return false;
    win.InitState(1);
    win.m_doc.m_strPath = path;
    win.m_doc.m_strTitle = FileTitle(path);
    const DrillHandOff handOff = InstallDeck(win.m_doc, std::move(image));
    win.m_bRandomSaved = handOff.bRandomSaved;
    win.m_bOneByOneSaved = handOff.bOneByOneSaved;
    win.InitState(0);
    win.Refresh(win.m_doc.m_set.m_bSelectionMode, 0);
    return true;
}

inline DeckStatus SaveDrillState(FakeDrillWindow& win)
{
    win.PrepareSave();
    return WriteDrillState(win.m_doc, win.m_bRandomSaved);
}
