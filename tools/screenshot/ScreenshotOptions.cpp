/*
 * Turns the screenshot tool's arguments into a ScreenshotOptions. Options that take a value
 * consume the next argument and are routed by name to small parsers. Each parser appends to the
 * option lists or sets a field, and puts any refusal in strError. The first error stops the scan.
 * The two remaining positional arguments become the deck and output paths.
 */
#include "ScreenshotOptions.h"

#include <cstdio>
#include <cstdlib>

namespace {

struct NamedField {
    const char* pName;
    SettingField field;
};

// Maps the names accepted by --set to the DrillSettings members they write. A name missing from
// this table is refused.
const NamedField kFields[] = {
    {"m_bNumbering", &DrillSettings::m_bNumbering},         {"m_bRandom", &DrillSettings::m_bRandom},
    {"m_bReverse", &DrillSettings::m_bReverse},             {"m_bOneByOne", &DrillSettings::m_bOneByOne},
    {"m_bBookmarkList", &DrillSettings::m_bBookmarkList},   {"m_bSupportDisplayA", &DrillSettings::m_bSupportDisplayA},
    {"m_bSupportDisplayB", &DrillSettings::m_bSupportDisplayB}, {"m_bSupportListA", &DrillSettings::m_bSupportListA},
    {"m_bSupportListB", &DrillSettings::m_bSupportListB},   {"m_bSupportAssistA", &DrillSettings::m_bSupportAssistA},
    {"m_bSupportAssistB", &DrillSettings::m_bSupportAssistB}, {"m_bAlignLeftA", &DrillSettings::m_bAlignLeftA},
    {"m_bAlignLeftB", &DrillSettings::m_bAlignLeftB},       {"m_bSingleA", &DrillSettings::m_bSingleA},
    {"m_bSingleB", &DrillSettings::m_bSingleB},             {"m_bSupportRefA", &DrillSettings::m_bSupportRefA},
    {"m_bSupportRefB", &DrillSettings::m_bSupportRefB},     {"m_bLineSingleA", &DrillSettings::m_bLineSingleA},
    {"m_bLineSingleB", &DrillSettings::m_bLineSingleB},     {"m_bLinePareA", &DrillSettings::m_bLinePareA},
    {"m_bLinePareB", &DrillSettings::m_bLinePareB},         {"m_nQuestionSide", &DrillSettings::m_nQuestionSide},
    {"m_nDrillMode", &DrillSettings::m_nDrillMode},         {"m_nPageSize", &DrillSettings::m_nPageSize},
    {"m_bSelectionMode", &DrillSettings::m_bSelectionMode}, {"m_bSolid", &DrillSettings::m_bSolid},
};

bool ParseSetting(const std::string& text, ScreenshotOptions& o)
{
    const std::size_t eq = text.find('=');
    for (const NamedField& f : kFields) {
        // The length test keeps a prefix from matching: "m_bSingle=1" matches neither "m_bSingleA"
        // nor "m_bSingleB". An argument without "=" never matches.
        if (eq != std::string::npos && text.compare(0, eq, f.pName) == 0 && eq == std::char_traits<char>::length(f.pName)) {
            // The value goes through atoi, so non-numeric text gives 0. Settings are kept in
            // command-line order, so a later duplicate wins when they are applied.
            o.settings.emplace_back(f.field, std::atoi(text.c_str() + eq + 1));
            return true;
        }
    }
    o.strError = "unknown setting: " + text;
    return false;
}

bool ParseAnswer(const std::string& text, ScreenshotOptions& o)
{
    // The row is a single digit before "=": "2=hello" gives row 2 and text "hello", while "12=x"
    // gives 0 and is refused.
    const int row = text.size() > 1 && text[1] == '=' ? text[0] - '0' : 0;
    if (row < 1 || row > 3) {
        o.strError = "--answer wants ROW=TEXT with a row of 1 to 3: " + text;
        return false;
    }
    o.answers.emplace_back(row, text.substr(2));
    return true;
}

bool ParseOption(const std::string& name, const std::string& value, ScreenshotOptions& o)
{
    if (name == "--set")
        return ParseSetting(value, o);
    if (name == "--answer")
        return ParseAnswer(value, o);
    if (name == "--next") {
        o.nNextPages = std::atoi(value.c_str());
        return true;
    }
    // --hover needs two integers. A value sscanf can't read falls through and is reported as an
    // unknown option.
    if (name == "--hover" && std::sscanf(value.c_str(), "%d,%d", &o.nHoverX, &o.nHoverY) == 2) {
        o.bHover = true;
        return true;
    }
    o.strError = "unknown option: " + name + " " + value;
    return false;
}

}  // namespace

ScreenshotOptions ParseScreenshotOptions(const std::vector<std::string>& args)
{
    ScreenshotOptions o;
    std::vector<std::string> positional;
    // The loop stops at the first error, so later arguments are not looked at.
    for (std::size_t i = 0; i < args.size() && o.strError.empty(); ++i) {
        if (args[i] == "--answers")
            o.bShowAnswers = true;
        else if (args[i].rfind("--", 0) == 0 && i + 1 < args.size()) {
            // The result is not needed: a failing parser sets strError, which ends the loop.
            ParseOption(args[i], args[i + 1], o);
            ++i;
        }
        else if (args[i].rfind("--", 0) == 0)
            o.strError = "option without a value: " + args[i];
        else
            positional.push_back(args[i]);
    }
    // For example, "deck.tq7 out.png --next 3" leaves exactly two positional arguments.
    if (o.strError.empty() && positional.size() != 2)
        o.strError = "usage: tq7_screenshot DECK.tq7 OUT.png [--set FIELD=VALUE]... [--next N] "
                     "[--answer ROW=TEXT]... [--answers] [--hover X,Y]";
    if (o.strError.empty()) {
        o.strDeck = positional[0];
        o.strOutput = positional[1];
    }
    return o;
}
