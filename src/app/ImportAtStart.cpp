/*
 * Makes a deck at start-up. The input comes from the command line, made absolute, or from an open
 * dialog. The deck's path comes from a save dialog, and the importer program writes the deck. An
 * empty string means a cancelled dialog or a refused import, so each later step is skipped and no
 * deck is opened.
 */
#include "app/ImportAtStart.h"

#include "app/ImporterProcess.h"
#include "platform/FileDialog.h"
#include "platform/MessageBox.h"

#include <filesystem>

namespace {

constexpr const char* kImportFilter =
    "decks of other programs(*.apkg;*.colpkg;*.kvtml;*.tsv;*.csv;*.txt)|*.apkg;*.colpkg;*.kvtml;*.tsv;*.csv;*.txt|"
    "all files(*)|*||";
constexpr const char* kDeckFilter = "tq7file(*.tq7)|*.tq7||";

std::string ChooseInput()
{
    CFileDialog dialog(true, "", "", OFN_FILEMUSTEXIST | OFN_HIDEREADONLY, kImportFilter, nullptr);
    return dialog.DoModal() == IDOK ? dialog.GetPathName() : "";
}

// The input's own name with ".tq7" for its ending, beside it.
std::string ProposedDeck(const std::string& input)
{
    const std::size_t slash = input.rfind('/');
    const std::size_t dot = input.rfind('.');
    // A dot counts as an ending only when it comes after the last slash and is not the name's
    // first character: "dir/words.csv" gives "dir/words.tq7", and "dir/.hidden" gives
    // "dir/.hidden.tq7".
    const bool hasEnding = dot != std::string::npos && (slash == std::string::npos || dot > slash + 1);
    return (hasEnding ? input.substr(0, dot) : input) + ".tq7";
}

// A file named from the command line, absolute, so that the save dialog
// opens in its folder.
std::string Absolute(const std::string& file)
{
    std::error_code error;
    const std::filesystem::path path = std::filesystem::absolute(file, error);
    return error ? file : path.string();
}

std::string ChooseDeck(const std::string& input)
{
    // The overwrite prompt here is the user's consent that lets the importer replace an existing
    // deck.
    CFileDialog dialog(false, "tq7", ProposedDeck(input), OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, kDeckFilter,
                       nullptr);
    return dialog.DoModal() == IDOK ? dialog.GetPathName() : "";
}

} // namespace

std::string ImportAtStart(const std::string& file, const std::string& importer)
{
    const std::string input = file.empty() ? ChooseInput() : Absolute(file);
    const std::string deck = input.empty() ? "" : ChooseDeck(input);
    if (deck.empty())
        return "";
    const ImporterResult result = RunImporter(importer, input, deck);
    if (result.ok)
        return deck;
    MessageBox(nullptr, result.error, "TQ7", MB_OK | MB_ICONEXCLAMATION);
    return "";
}
