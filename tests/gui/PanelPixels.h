#pragma once

#include "mainwnd/TQ7Dlg.h"
#include "platform/DC.h"

#include <string>

// What the window shows at panel coordinates, read from its backing image.
inline COLORREF PanelPixel(CTQ7Dlg& dlg, int x, int y)
{
    CClientDC dc(&dlg);
    return dc.GetPixel(x + CTQ7Dlg::kPanelOrigin.x, y + CTQ7Dlg::kPanelOrigin.y);
}

// Whether bitmap `id` shows whole with its top-left at the panel point, cut
// to w x h when given; names the first pixel that differs otherwise.
inline std::string ShowsBitmap(CTQ7Dlg& dlg, int id, int x, int y, int w = 0, int h = 0)
{
    CBitmap bitmap;
    if (!bitmap.LoadBitmap(id))
        return "no bitmap " + std::to_string(id);
    const CSize size = bitmap.GetSize();
    w = w ? w : size.cx;
    h = h ? h : size.cy;
    CClientDC dc(&dlg);
    for (int row = 0; row < h; ++row)
        for (int col = 0; col < w; ++col)
            if (dc.GetPixel(x + col + CTQ7Dlg::kPanelOrigin.x, y + row + CTQ7Dlg::kPanelOrigin.y) !=
                bitmap.GetPixel(col, row))
                return "bitmap " + std::to_string(id) + " differs at +" + std::to_string(col) + ",+" +
                       std::to_string(row);
    return "";
}
