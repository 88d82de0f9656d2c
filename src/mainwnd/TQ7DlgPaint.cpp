#include "mainwnd/TQ7Dlg.h"

#include "res/Resource.h"

#include <cstdio>

namespace {

// The band of the panel that the loading strip and its texts cover.
constexpr CRect kLoadBand{308, 78, 443, 125};

}  // namespace

void CTQ7Dlg::DrawBitmapAt(CDC& dc, int id, int x, int y)
{
    CBitmap bitmap;
    if (bitmap.LoadBitmap(id))
        dc.DrawBitmap(bitmap, x, y);
}

// The full repaint, composed offscreen and shown in one step.
void CTQ7Dlg::PaintMain(int)
{
    const int bSolid = m_doc.m_set.m_bSolid;
    CDC dcBackground;
    dcBackground.CreateCompatibleDC(m_rcBackground.Width(), m_rcBackground.Height());
    DrawBitmapAt(dcBackground, bSolid ? IDB_MAIN_BACKGROUND_SOLID : IDB_MAIN_BACKGROUND, 0, 0);
    CDC dcPanel;
    dcPanel.CreateCompatibleDC(m_rcPanel.Width(), m_rcPanel.Height());
    DrawBitmapAt(dcPanel, bSolid ? IDB_MAIN_SKIN_SOLID : IDB_MAIN_SKIN, 0, 0);
    if (m_bEditorOpen) {
        for (int id : {kEditA1, kEditA2, kEditA3, kEditB1, kEditB2, kEditB3, kPositionField})
            EditText(id).clear();
        PushTexts();
    }
    CClientDC dc(this);
    dc.BitBlt(0, 0, m_rcBackground.Width(), m_rcBackground.Height(), &dcBackground, 0, 0, SRCCOPY);
    dc.SetViewportOrg(kPanelOrigin.x, kPanelOrigin.y);
    dc.BitBlt(0, 0, m_rcPanel.Width(), m_rcPanel.Height(), &dcPanel, 0, 0, SRCCOPY);
}

// The progress strip over the skin while a large deck loads. The band is
// composed afresh from the untouched skin each time, so the percentage
// never overprints the one before.
void CTQ7Dlg::DrawLoadProgress(int i, int count)
{
    if (i == 0) {
        m_dcLoadSkin.CreateCompatibleDC(m_rcPanel.Width(), m_rcPanel.Height());
        DrawBitmapAt(m_dcLoadSkin, IDB_MAIN_SKIN, 0, 0);
    }
    CDC dcBand;
    dcBand.CreateCompatibleDC(m_rcPanel.Width(), m_rcPanel.Height());
    dcBand.BitBlt(kLoadBand.left, kLoadBand.top, kLoadBand.Width(), kLoadBand.Height(), &m_dcLoadSkin, kLoadBand.left,
                  kLoadBand.top, SRCCOPY);
    DrawBitmapAt(dcBand, IDB_LOAD_FRAME, 308, 95);
    CBitmap fill;
    fill.LoadBitmap(IDB_LOAD_FILL);
    CDC dcFill;
    dcFill.SelectObject(&fill);
    const float fDone = static_cast<float>(i) / static_cast<float>(count);
    dcBand.BitBlt(m_rcLoadProgress.left, m_rcLoadProgress.top, static_cast<int>(133.0f * fDone),
                  m_rcLoadProgress.Height(), &dcFill, 0, 0, SRCCOPY);
    dcBand.SetBkMode(TRANSPARENT);
    dcBand.TextOut(348, 78, "LOADING...");
    char percent[16];
    std::snprintf(percent, sizeof percent, "%d %%", static_cast<int>(fDone * 100.0f));
    dcBand.TextOut(365, 115, percent);
    {
        CClientDC dc(this);
        dc.SetViewportOrg(kPanelOrigin.x, kPanelOrigin.y);
        dc.BitBlt(kLoadBand.left, kLoadBand.top, kLoadBand.Width(), kLoadBand.Height(), &dcBand, kLoadBand.left,
                  kLoadBand.top, SRCCOPY);
    }
    UpdateWindow();
}
