#pragma once

#include <string>
#include <utility>
#include <vector>

// The editor's popup menus as (command id, text) rows, built for the state
// at the moment of the right click.
using MenuRows = std::vector<std::pair<unsigned, std::string>>;

// The menu of a list row. nColumn: 0 the number column, 1 side A, 2 side B.
MenuRows RowMenu(int bBookmarked, int bSupportMode, int bSingleEntry, int nColumn);

// The menu of a side mark (nSide 1 or 2): automatic support entry, and the
// way into or out of that side's single entry.
MenuRows SideMenu(int nSide, int bAutoSupport, int bSingleThisSide);

// The one-item menus of INSERT/MODIFY, OPEN and SAVE.
MenuRows InsertButtonMenu();
MenuRows OpenButtonMenu();
MenuRows SaveButtonMenu();
