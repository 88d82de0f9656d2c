#pragma once

#include "entrytext/TextWidth.h"
#include "platform/DC.h"

// How wide a text is drawn in `font`: the measure that a window hands to its
// CharWidthCache. The font must outlive the function.
TextWidth FontWidth(const CFont& font);
