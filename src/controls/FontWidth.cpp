/*
 * Measures text by selecting the captured font into a fresh device context for each call.
 */
#include "controls/FontWidth.h"

#include <string>

TextWidth FontWidth(const CFont& font)
{
    return [&font](std::string_view text) {
        CDC dc;
        dc.SelectObject(&font);
        return dc.GetTextExtent(std::string(text)).cx;
    };
}
