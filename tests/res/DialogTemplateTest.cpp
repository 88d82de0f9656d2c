/*
 * Checks the dialog templates that FindDialogTemplate returns and the controls that
 * FindDialogControl finds in them. Captions, sizes and control positions are stored in dialog
 * units, and the position checks convert them with DialogUnitsToPixelsX and DialogUnitsToPixelsY.
 * Both lookups return nullptr for an id they do not hold, and a control is found only in the
 * template that owns it.
 */
#include "res/DialogTemplate.h"
#include "res/Resource.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(DialogTemplate, DialogUnitsGiveTheReferencePixelPlaces)
{
    // {dialog units, pixels} across and down with base units 7 x 12.
    const int across[][2] = {{6, 11}, {7, 12}, {13, 23}, {17, 30}, {118, 207}, {27, 47}, {0, 0}};
    const int down[][2] = {{4, 6}, {7, 11}, {28, 42}, {26, 39}, {129, 194}, {8, 12}, {0, 0}};
    for (const auto& c : across)
        EXPECT_EQ(DialogUnitsToPixelsX(c[0]), c[1]) << c[0] << " units across";
    for (const auto& c : down)
        EXPECT_EQ(DialogUnitsToPixelsY(c[0]), c[1]) << c[0] << " units down";
}

TEST(DialogTemplate, CaptionsSizesAndFont)
{
    const struct { int id; const char* caption; int cx, cy; } cases[] = {
        {IDD_ABOUTBOX, "About TQ7", 235, 55},
        {IDD_TQ7_DIALOG, "TQ7", 442, 170},
        {IDD_SEARCH, "SEARCH", 236, 49},
        {IDD_EDIT, "TQ7 [edit]", 443, 235},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "template " << c.id);
        const DialogTemplate* t = FindDialogTemplate(c.id);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(std::string(t->pszCaption), c.caption);
        EXPECT_EQ(t->cx, c.cx);
        EXPECT_EQ(t->cy, c.cy);
        // All four templates must use the same font face at 9 points.
        EXPECT_EQ(std::string(t->pszFontFace), "ＭＳ Ｐゴシック");
        EXPECT_EQ(t->nFontPoints, 9);
    }
    // 101 is not a template id, so the lookup yields nullptr.
    EXPECT_EQ(FindDialogTemplate(101), nullptr);
}

TEST(DialogTemplate, DrawingSurfacesSitAtTheirClientPixels)
{
    const struct { int tmpl, control, x, y; } cases[] = {
        {IDD_TQ7_DIALOG, IDC_BACKGROUND, 0, 0},
        {IDD_TQ7_DIALOG, IDC_PANEL, 11, 6},
        {IDD_EDIT, IDC_EDIT_CANVAS, 12, 6},
        {IDD_SEARCH, IDC_SEARCH_CANVAS, 12, 11},
        {IDD_EDIT, IDC_EDIT_NUMBER, 23, 42},
        {IDD_SEARCH, IDC_SEARCH_TEXT, 30, 39},
        {IDD_TQ7_DIALOG, IDC_POSITION, 207, 194},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "control " << c.control);
        const DialogControl* ctl = FindDialogControl(*FindDialogTemplate(c.tmpl), c.control);
        ASSERT_NE(ctl, nullptr);
        // The control's x and y are stored in dialog units, and the check compares them after
        // conversion to client pixels.
        EXPECT_EQ(DialogUnitsToPixelsX(ctl->x), c.x);
        EXPECT_EQ(DialogUnitsToPixelsY(ctl->y), c.y);
    }
}

TEST(DialogTemplate, ControlStylesOfTheEdits)
{
    const struct { int tmpl, control; unsigned style; } cases[] = {
        {IDD_TQ7_DIALOG, IDC_ENTRY_A1, kStyleMultiLine}, {IDD_TQ7_DIALOG, IDC_ENTRY_B3, kStyleMultiLine},
        {IDD_TQ7_DIALOG, IDC_POSITION, kStyleNumber | kStyleRight},
        {IDD_EDIT, IDC_EDIT_ENTRY_A, kStyleMultiLine}, {IDD_EDIT, IDC_EDIT_ENTRY_B, kStyleMultiLine},
        {IDD_EDIT, IDC_EDIT_NUMBER, kStyleNumber | kStyleRight},
        {IDD_EDIT, IDC_EDIT_HEADING_A, kStyleNone}, {IDD_SEARCH, IDC_SEARCH_TEXT, kStyleNone},
    };
    for (const auto& c : cases) {
        const DialogControl* ctl = FindDialogControl(*FindDialogTemplate(c.tmpl), c.control);
        ASSERT_NE(ctl, nullptr) << "control " << c.control;
        EXPECT_EQ(ctl->kind, ControlKind::Edit);
        EXPECT_EQ(ctl->nStyle, c.style) << "control " << c.control;
    }
    // IDC_EDIT_NUMBER exists only in the edit template, so looking it up in the main dialog must
    // give nullptr.
    EXPECT_EQ(FindDialogControl(*FindDialogTemplate(IDD_TQ7_DIALOG), IDC_EDIT_NUMBER), nullptr);
}

TEST(DialogTemplate, AboutBoxShowsIconVersionAndDefaultOk)
{
    const DialogTemplate& about = *FindDialogTemplate(IDD_ABOUTBOX);
    // Control id 1 is the OK button. Its x and cx are raw dialog units, not pixels.
    const DialogControl* ok = FindDialogControl(about, 1);
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(std::string(ok->pszText), "OK");
    EXPECT_EQ(ok->nStyle, kStyleDefault);
    EXPECT_EQ(ok->x, 178);
    EXPECT_EQ(ok->cx, 50);
    bool hasVersion = false, hasIcon = false;
    // Walks all nControls entries. Because of |=, any one matching entry sets its flag, and
    // pszText is tested for null before a string is built from it.
    for (int i = 0; i < about.nControls; ++i) {
        const DialogControl& c = about.pControls[i];
        hasVersion |= c.pszText && std::string(c.pszText) == "TQ7 Version 1.2.1.3" && c.x == 40 && c.y == 10;
        hasIcon |= c.kind == ControlKind::Icon && c.nImage == IDR_MAINFRAME && c.x == 11 && c.y == 17;
    }
    EXPECT_TRUE(hasVersion);
    EXPECT_TRUE(hasIcon);
}

} // namespace
