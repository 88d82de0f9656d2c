#pragma once

// The dialog templates: captions, sizes and control placements in dialog
// units, as the windows are built from them. Windows that move a control at
// run time still find it here with its template place.

enum class ControlKind
{
    Picture,
    Icon,
    Static,
    Edit,
    Button,
};

// Edit and button styles a control carries in its template.
enum ControlStyle : unsigned
{
    kStyleNone = 0,
    kStyleMultiLine = 1u << 0,   // multi-line, automatic vertical scroll, Return accepted
    kStyleNumber = 1u << 1,      // digits only
    kStyleRight = 1u << 2,       // right-aligned text
    kStyleDefault = 1u << 3,     // the default push button
};

struct DialogControl
{
    int nId;            // -1 for controls nobody addresses
    ControlKind kind;
    int x, y, cx, cy;   // dialog units
    unsigned nStyle;
    const char* pszText;  // caption of a static or button; nullptr otherwise
    int nImage;           // resource shown by a picture or icon control; 0 for none
};

struct DialogTemplate
{
    int nId;
    const char* pszCaption;
    int cx, cy;               // dialog units
    const char* pszFontFace;  // the dialog font
    int nFontPoints;
    const DialogControl* pControls;
    int nControls;
};

// The template `id` (100, 102, 354, 355), or nullptr.
const DialogTemplate* FindDialogTemplate(int id);

// The control `controlId` of a template, or nullptr.
const DialogControl* FindDialogControl(const DialogTemplate& tmpl, int controlId);

// Dialog base units of the dialog font: 7 x 12 pixels. A dialog unit is a
// quarter of the base width and an eighth of the base height, rounded to the
// nearest pixel.
inline constexpr int kBaseUnitX = 7;
inline constexpr int kBaseUnitY = 12;

constexpr int DialogUnitsToPixelsX(int du)
{
    return (du * kBaseUnitX * 2 + 4) / 8;
}

constexpr int DialogUnitsToPixelsY(int du)
{
    return (du * kBaseUnitY * 2 + 8) / 16;
}
