/*
 * Holds the dialog templates of the about box, the main window, the search window and the editor
 * as constant arrays of controls. Each template's sizes are in dialog units. FindDialogTemplate
 * scans the templates by id, and FindDialogControl then scans one template's controls.
 */
#include "res/DialogTemplate.h"

#include "res/Resource.h"

#include <cstddef>


namespace {

// The face name that MakeTemplate gives every template, always at 9 points.
constexpr const char* kDialogFont = "ＭＳ Ｐゴシック";

// The version caption joins its two string literals at compile time, so TQ7_VERSION must expand to
// a string literal.
constexpr DialogControl kAboutControls[] = {
    {-1, ControlKind::Icon, 11, 17, 20, 20, kStyleNone, nullptr, IDR_MAINFRAME},
    {-1, ControlKind::Static, 40, 10, 119, 8, kStyleNone, "TQ7 Version " TQ7_VERSION, 0},
    {-1, ControlKind::Static, 40, 25, 119, 8, kStyleNone, "Drill for pairs of texts", 0},
    {1, ControlKind::Button, 178, 7, 50, 14, kStyleDefault, "OK", 0},
};

// The entry boxes are laid out at run time; their template rectangles are empty.
constexpr DialogControl kMainControls[] = {
    {IDC_BACKGROUND, ControlKind::Picture, 0, 0, 20, 20, kStyleNone, nullptr, 0},
    {IDC_PANEL, ControlKind::Picture, 6, 4, 20, 20, kStyleNone, nullptr, 0},
    {IDC_ENTRY_A1, ControlKind::Edit, 0, 0, 0, 0, kStyleMultiLine, nullptr, 0},
    {IDC_ENTRY_A2, ControlKind::Edit, 0, 0, 0, 0, kStyleMultiLine, nullptr, 0},
    {IDC_ENTRY_A3, ControlKind::Edit, 0, 0, 0, 0, kStyleMultiLine, nullptr, 0},
    {IDC_ENTRY_B1, ControlKind::Edit, 0, 0, 0, 0, kStyleMultiLine, nullptr, 0},
    {IDC_ENTRY_B2, ControlKind::Edit, 0, 0, 0, 0, kStyleMultiLine, nullptr, 0},
    {IDC_ENTRY_B3, ControlKind::Edit, 0, 0, 0, 0, kStyleMultiLine, nullptr, 0},
    {IDC_POSITION, ControlKind::Edit, 118, 129, 27, 8, kStyleNumber | kStyleRight, nullptr, 0},
};

// With the header's conversions, the 176 x 8 unit text box comes to (176*14+4)/8 = 308 by
// (8*24+8)/16 = 12 pixels.
constexpr DialogControl kSearchControls[] = {
    {IDC_SEARCH_CANVAS, ControlKind::Picture, 7, 7, 20, 20, kStyleNone, nullptr, 0},
    {IDC_SEARCH_TEXT, ControlKind::Edit, 17, 26, 176, 8, kStyleNone, nullptr, 0},
};

// The canvas is the only picture control here that carries an image id. The other pictures in this
// file carry 0, meaning none.
constexpr DialogControl kEditControls[] = {
    {IDC_EDIT_CANVAS, ControlKind::Picture, 7, 4, 20, 20, kStyleNone, nullptr, IDB_EDIT_CANVAS},
    {IDC_EDIT_NUMBER, ControlKind::Edit, 13, 28, 27, 8, kStyleNumber | kStyleRight, nullptr, 0},
    {IDC_EDIT_ENTRY_A, ControlKind::Edit, 0, 0, 0, 0, kStyleMultiLine, nullptr, 0},
    {IDC_EDIT_ENTRY_B, ControlKind::Edit, 0, 0, 0, 0, kStyleMultiLine, nullptr, 0},
    {IDC_EDIT_HEADING_A, ControlKind::Edit, 0, 0, 0, 0, kStyleNone, nullptr, 0},
    {IDC_EDIT_HEADING_B, ControlKind::Edit, 0, 0, 0, 0, kStyleNone, nullptr, 0},
};

// N is deduced from the array that is passed in, so a template's control count always matches its
// array and cannot be typed wrong.
template <std::size_t N>
constexpr DialogTemplate MakeTemplate(int id, const char* caption, int cx, int cy,
                                      const DialogControl (&controls)[N])
{
    // Every template gets the same font and size, so the 7 x 12 base units in the header hold for
    // all of them.
    return {id, caption, cx, cy, kDialogFont, 9, controls, static_cast<int>(N)};
}

// The main window and the search window are resized at run time to their
// fixed client areas (773 x 255 and 413 x 74 pixels); their template sizes match.
constexpr DialogTemplate kTemplates[] = {
    MakeTemplate(IDD_ABOUTBOX, "About TQ7", 235, 55, kAboutControls),
    MakeTemplate(IDD_TQ7_DIALOG, "TQ7", 442, 170, kMainControls),
    MakeTemplate(IDD_SEARCH, "SEARCH", 236, 49, kSearchControls),
    MakeTemplate(IDD_EDIT, "TQ7 [edit]", 443, 235, kEditControls),
};

} // namespace

// A linear scan over the templates. Any other id gives nullptr.
const DialogTemplate* FindDialogTemplate(int id)
{
    for (const DialogTemplate& t : kTemplates)
        if (t.nId == id)
            return &t;
    return nullptr;
}

// Returns the first control with the matching id. Several controls carry -1, so a search for -1
// finds only the first of them, which in the about box is the icon.
const DialogControl* FindDialogControl(const DialogTemplate& tmpl, int controlId)
{
    for (int i = 0; i < tmpl.nControls; ++i)
        if (tmpl.pControls[i].nId == controlId)
            return &tmpl.pControls[i];
    // Also returned when the id belongs to a control of another template.
    return nullptr;
}
