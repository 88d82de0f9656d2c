/*
 * Each wheel message scrolls one line, up for positive zDelta, otherwise down.
 */
#include "controls/ABEdit.h"

bool CABEdit::OnMouseWheel(unsigned, short zDelta, CPoint)
{
    LineScroll(zDelta > 0 ? -1 : 1, 0);
    return DefaultMouseWheel();
}
