#pragma once

#include "document/DrillSettings.h"

#include <string>
#include <utility>
#include <vector>

// What the command line asks the screenshot to show.
struct ScreenshotOptions {
    std::string strDeck;
    std::string strOutput;
    std::vector<std::pair<SettingField, int>> settings;  // applied before the first refresh
    int nNextPages = 0;
    std::vector<std::pair<int, std::string>> answers;  // row 1..3, text typed and checked
    bool bShowAnswers = false;
    bool bHover = false;
    int nHoverX = 0, nHoverY = 0;  // client coordinates
    std::string strError;          // why the command line was refused
};

ScreenshotOptions ParseScreenshotOptions(const std::vector<std::string>& args);
