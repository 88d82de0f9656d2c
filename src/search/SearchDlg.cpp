#include "search/SearchDlg.h"

#include "document/DrillDocument.h"
#include "platform/Keys.h"
#include "res/DialogTemplate.h"
#include "res/Resource.h"

#include <utility>

namespace {

constexpr const char* kCaptionWholeList = "SEARCH";
constexpr const char* kCaptionRange = "SEARCH (WITHIN SELECTED RANGE)";
constexpr CSize kClientSize{413, 74};
constexpr CRect kSearchField{30, 39, 339, 51};  // client coordinates
constexpr int kSearchLimit = 2000;
// Where the heading of the searched side starts, in panel coordinates.
constexpr CPoint kHeadingOrigin{24, 4};

// Side marks by [side B][plain, blue (the question side), dark (support entries)].
constexpr int kSideMarks[2][3] = {
    {IDB_SIDE_A, IDB_SIDE_A_BLUE, IDB_SIDE_A_DARK},
    {IDB_SIDE_B, IDB_SIDE_B_BLUE, IDB_SIDE_B_DARK},
};
constexpr int kSideMarksHover[2][3] = {
    {IDB_SIDE_A_HOVER, IDB_SIDE_A_BLUE_HOVER, IDB_SIDE_A_DARK_HOVER},
    {IDB_SIDE_B_HOVER, IDB_SIDE_B_BLUE_HOVER, IDB_SIDE_B_DARK_HOVER},
};

void DrawImage(CDC& dc, int id, CPoint pt)
{
    CBitmap bitmap;
    if (id != 0 && bitmap.LoadBitmap(id))
        dc.DrawBitmap(bitmap, pt.x, pt.y);
}

// The keys read before the search field sees them, all with Ctrl held.
enum class ShiftRule { Either, Released, Held };
struct KeyCommand {
    unsigned vk;
    ShiftRule shift;
    void (CSearchDlg::*pAction)();
};
constexpr KeyCommand kKeyCommands[] = {
    {'B', ShiftRule::Either, &CSearchDlg::ToggleBookmarks},
    {'E', ShiftRule::Either, &CSearchDlg::ToggleExact},
    {'Q', ShiftRule::Released, &CSearchDlg::SwitchSide},
    {'Q', ShiftRule::Held, &CSearchDlg::ToggleSupport},
};

// What the window reports back when the user searches.
void ReportBack(const SearchRequest& answer, SearchRequest& request)
{
    request.strSearch = answer.strSearch;
    request.nSide = answer.nSide;
    request.bExact = answer.bExact;
    request.bSupport = answer.bSupport;
    request.bBookmarks = answer.bBookmarks;
}

bool ShiftMatches(ShiftRule rule)
{
    return rule == ShiftRule::Either || (rule == ShiftRule::Held) == KeyDown(VK_SHIFT);
}

}  // namespace

// A clickable part of the panel: its rectangle, its bit, its images (0 =
// nothing to draw) and where they go, whether it keeps its hover image while
// the left button is held on it, what a click on it does, and how a screen
// reader calls it (a toggle: the member that holds it).
struct CSearchDlg::Region {
    CRect CSearchDlg::*pRect;
    int nBit;
    int (CSearchDlg::*pImage)(bool bHover) const;
    CPoint ptImageOffset;
    PressLight light;
    void (CSearchDlg::*pClick)();
    const char* pszName;
    int CSearchDlg::*pChecked;
};

const CSearchDlg::Region CSearchDlg::kRegions[kRegionCount] = {
    {&CSearchDlg::m_rcSideMark, kSideMark, &CSearchDlg::SideMarkImage, {0, 0}, PressLight::kPointerOnly,
     &CSearchDlg::SwitchSide, "switch the side searched", nullptr},
    {&CSearchDlg::m_rcExactBox, kExactBox, &CSearchDlg::ExactBoxImage, {0, 0}, PressLight::kLeft,
     &CSearchDlg::ToggleExact, "exact match", &CSearchDlg::m_bExact},
    {&CSearchDlg::m_rcBookmarkBox, kBookmarkBox, &CSearchDlg::BookmarkDotImage, {6, 6}, PressLight::kLeft,
     &CSearchDlg::ToggleBookmarks, "bookmarked items only", &CSearchDlg::m_bBookmarks},
    {&CSearchDlg::m_rcSearchButton, kSearchButton, &CSearchDlg::SearchButtonImage, {0, 0}, PressLight::kLeft,
     &CSearchDlg::OnOK, "SEARCH", nullptr},
};

CSearchDlg::CSearchDlg() : CDialog(IDD_SEARCH) {}

CPoint CSearchDlg::PanelOrigin()
{
    const DialogControl* pCanvas = FindDialogControl(*FindDialogTemplate(IDD_SEARCH), IDC_SEARCH_CANVAS);
    return {DialogUnitsToPixelsX(pCanvas->x), DialogUnitsToPixelsY(pCanvas->y)};
}

bool CSearchDlg::Run(SearchRequest& request)
{
    SearchRequest answer = request;
    bool bSearched = false;
    if (!ScopedSearchHook::Answering(answer, bSearched)) {
        CSearchDlg dlg;
        dlg.Fill(request);
        bSearched = dlg.DoModal() == IDOK;
        answer = dlg.Answer();
    }
    if (bSearched)
        ReportBack(answer, request);
    return bSearched;
}

void CSearchDlg::Fill(const SearchRequest& request)
{
    m_strSearch = request.strSearch;
    m_pDoc = request.pDoc;
    m_nSide = request.nSide;
    m_nQuestionSide = request.nQuestionSide;
    m_bExact = request.bExact;
    m_bSupport = request.bSupport;
    m_bBookmarks = request.bBookmarks;
    m_bWholeList = request.bWholeList;
}

SearchRequest CSearchDlg::Answer() const
{
    SearchRequest answer;
    answer.pDoc = m_pDoc;
    answer.strSearch = m_strSearch;
    answer.nSide = m_nSide;
    answer.nQuestionSide = m_nQuestionSide;
    answer.bExact = m_bExact;
    answer.bSupport = m_bSupport;
    answer.bBookmarks = m_bBookmarks;
    answer.bWholeList = m_bWholeList;
    return answer;
}

bool CSearchDlg::OnInitDialog()
{
    SetBackgroundColor(RGB(220, 220, 220));
    SetClientSize(kClientSize.cx, kClientSize.cy);
    m_nPressed = m_nRightPressed = m_nHoverDrawn = 0;
    m_bCaptureReleased = 0;
    m_editSearch.Create(this, IDC_SEARCH_TEXT, ES_LEFT);
    m_editSearch.LimitText(kSearchLimit);
    m_editSearch.MoveWindow(kSearchField);
    m_editSearch.SetAccessibleName("search text");
    m_editSearch.SetWindowText(m_strSearch);
    m_editSearch.SetFocus();
    m_editSearch.SetSel(0, -1);
    CenterWindow();
    SetWindowText(m_bWholeList ? kCaptionWholeList : kCaptionRange);
    PaintPanel();
    return false;  // the focus is set
}

void CSearchDlg::OnOK()
{
    m_strSearch = m_editSearch.GetWindowText();
    CDialog::OnOK();
}

void CSearchDlg::SwitchSide()
{
    m_nSide = m_nSide == 2 ? 1 : 2;
    PaintPanel();
}

void CSearchDlg::ToggleExact()
{
    m_bExact = !m_bExact;
    PaintPanel();
}

void CSearchDlg::ToggleBookmarks()
{
    m_bBookmarks = !m_bBookmarks;
    PaintPanel();
}

void CSearchDlg::ToggleSupport()
{
    m_bSupport = !m_bSupport;
    PaintPanel();
}

// Painting. The panel is composed offscreen and shown in one blit; hover
// feedback draws single regions straight into the window.

void CSearchDlg::OnPaint()
{
    PaintPanel();
}

// Regions under the pointer keep their hover image, so a toggle made with
// the mouse shows its new state in the hover look at once.
void CSearchDlg::PaintPanel()
{
    CDC dcPanel;
    dcPanel.CreateCompatibleDC(m_rcPanel.Width(), m_rcPanel.Height());
    DrawImage(dcPanel, IDB_SEARCH_PANEL, {0, 0});
    for (const Region& region : kRegions)
        DrawRegion(dcPanel, region, (m_nHoverDrawn & region.nBit) != 0);
    DrawHeading(dcPanel);
    CClientDC dc(this);
    const CPoint origin = PanelOrigin();
    dc.BitBlt(origin.x, origin.y, m_rcPanel.Width(), m_rcPanel.Height(), &dcPanel, 0, 0, SRCCOPY);
    NotifyAccessibleChanges();
}

// Screen readers: the four regions, then the heading of the side searched.
AccessibleRegions CSearchDlg::DescribeRegions() const
{
    AccessibleRegions regions;
    const CPoint origin = PanelOrigin();
    for (const Region& region : kRegions) {
        AccessibleRegion r;
        r.nID = region.nBit;
        r.role = region.pChecked ? AccessibleRole::kCheckBox : AccessibleRole::kButton;
        r.strName = region.pszName;
        r.rc = this->*region.pRect;
        r.rc.OffsetRect(origin.x, origin.y);
        r.nState = (region.nBit == m_nPressed ? kAccPressed : 0u) |
                   (region.pChecked && this->*region.pChecked ? kAccChecked : 0u);
        regions.push_back(std::move(r));
    }
    regions.front().strSecondAction = m_bSupport ? "search main entries" : "search support entries";
    regions.push_back(DescribeHeading());
    return regions;
}

AccessibleRegion CSearchDlg::DescribeHeading() const
{
    AccessibleRegion r;
    r.nID = kSearchButton << 1;
    r.role = AccessibleRole::kStaticText;
    const std::string heading = m_pDoc ? SearchedHeading() : "";
    r.strName = "searching " + (heading.empty() ? std::string(m_nSide == 2 ? "side B" : "side A") : heading) +
                (m_bSupport ? ", support entries" : "");
    const CPoint origin = PanelOrigin();
    r.rc = {origin.x + kHeadingOrigin.x, origin.y + kHeadingOrigin.y, origin.x + m_rcExactBox.left - 2,
            origin.y + m_rcBookmarkBox.top - 2};
    return r;
}

void CSearchDlg::OnAccessibleAction(int nID, bool bSecond)
{
    if (bSecond && nID == kSideMark) {
        ToggleSupport();
        return;
    }
    for (const Region& region : kRegions)
        if (region.nBit == nID && !bSecond)
            (this->*region.pClick)();
}

// The heading of the searched side, in the search field's font. A long
// heading is cut before the exact-match box so the label stays legible.
void CSearchDlg::DrawHeading(CDC& dcPanel) const
{
    if (!m_pDoc)
        return;
    const std::string& heading = SearchedHeading();
    const CRect rcStrip{kHeadingOrigin.x, kHeadingOrigin.y, m_rcExactBox.left - 2, m_rcBookmarkBox.top - 2};
    CDC dcStrip;
    dcStrip.CreateCompatibleDC(rcStrip.Width(), rcStrip.Height());
    dcStrip.BitBlt(0, 0, rcStrip.Width(), rcStrip.Height(), &dcPanel, rcStrip.left, rcStrip.top, SRCCOPY);
    dcStrip.SelectObject(&DialogFont());
    dcStrip.SetTextColor(RGB(0, 0, 0));
    dcStrip.SetBkMode(TRANSPARENT);
    dcStrip.TextOut(0, 0, heading);
    dcPanel.BitBlt(rcStrip.left, rcStrip.top, rcStrip.Width(), rcStrip.Height(), &dcStrip, 0, 0, SRCCOPY);
}

const std::string& CSearchDlg::SearchedHeading() const
{
    return m_nSide == 2 ? m_pDoc->m_strHeadingB : m_pDoc->m_strHeadingA;
}

void CSearchDlg::DrawRegion(CDC& dc, const Region& region, bool bHover) const
{
    const CRect& rc = this->*region.pRect;
    DrawImage(dc, (this->*region.pImage)(bHover),
              {rc.left + region.ptImageOffset.x, rc.top + region.ptImageOffset.y});
}

int CSearchDlg::SideMarkImage(bool bHover) const
{
    const int nLook = m_bSupport ? 2 : (m_nQuestionSide == m_nSide ? 1 : 0);
    return (bHover ? kSideMarksHover : kSideMarks)[m_nSide == 2][nLook];
}

int CSearchDlg::ExactBoxImage(bool bHover) const
{
    if (bHover)
        return m_bExact ? IDB_BOX_BLUE_HOVER : IDB_BOX_HOVER;
    return m_bExact ? IDB_BOX_BLUE : IDB_BOX;
}

int CSearchDlg::BookmarkDotImage(bool bHover) const
{
    if (!m_bBookmarks)
        return 0;
    return bHover ? IDB_BOOKMARK_DOT_HOVER : IDB_BOOKMARK_DOT;
}

int CSearchDlg::SearchButtonImage(bool bHover) const
{
    return bHover ? IDB_SEARCH_BUTTON_HOVER : IDB_SEARCH_BUTTON;
}

// Keys.

bool CSearchDlg::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message != WM_KEYDOWN || !KeyDown(VK_CONTROL))
        return false;
    for (const KeyCommand& command : kKeyCommands) {
        if (command.vk == pMsg->wParam && ShiftMatches(command.shift)) {
            (this->*command.pAction)();
            return true;
        }
    }
    return false;
}

// Mouse. A click acts when the button goes up over the region it went down
// on; the window holds the capture meanwhile so that it sees the release
// wherever it happens.

void CSearchDlg::OnLButtonDown(unsigned, CPoint point)
{
    SetForegroundWindow();
    const Region* pRegion = RegionAt({point.x - PanelOrigin().x, point.y - PanelOrigin().y});
    m_nPressed = pRegion ? pRegion->nBit : 0;
    SetCapture();
}

void CSearchDlg::OnLButtonDblClk(unsigned nFlags, CPoint point)
{
    OnLButtonDown(nFlags, point);
}

void CSearchDlg::OnLButtonUp(unsigned nFlags, CPoint point)
{
    const CPoint pt{point.x - PanelOrigin().x, point.y - PanelOrigin().y};
    const Region* pRegion = RegionAt(pt);
    const int nPressed = std::exchange(m_nPressed, 0);
    if (!(nFlags & MK_RBUTTON))
        ReleaseCapture();
    if (pRegion && pRegion->nBit == nPressed)
        (this->*pRegion->pClick)();
    UpdateHover(pt);
}

void CSearchDlg::OnRButtonDown(unsigned, CPoint point)
{
    if (!m_rcSideMark.PtInRect({point.x - PanelOrigin().x, point.y - PanelOrigin().y}))
        return;
    m_nRightPressed = 1;
    SetCapture();
}

// Each click of a quick pair counts, as with the left button.
void CSearchDlg::OnRButtonDblClk(unsigned nFlags, CPoint point)
{
    OnRButtonDown(nFlags, point);
}

void CSearchDlg::OnRButtonUp(unsigned nFlags, CPoint point)
{
    const CPoint pt{point.x - PanelOrigin().x, point.y - PanelOrigin().y};
    const int nRightPressed = std::exchange(m_nRightPressed, 0);
    if (!(nFlags & MK_LBUTTON))
        ReleaseCapture();
    if (nRightPressed && m_rcSideMark.PtInRect(pt))
        ToggleSupport();
    UpdateHover(pt);
}

void CSearchDlg::OnMouseMove(unsigned, CPoint point)
{
    UpdateHover({point.x - PanelOrigin().x, point.y - PanelOrigin().y});
}

// Hover feedback.

const CSearchDlg::Region* CSearchDlg::RegionAt(CPoint pt) const
{
    for (const Region& region : kRegions)
        if ((this->*region.pRect).PtInRect(pt))
            return &region;
    return nullptr;
}

// The regions as the pointer tracker sees them: with no button held, the
// one under the pointer lights; while the left button is held, the one it
// went down on, wherever the pointer is (the side mark shows none then).
std::array<PointerPlace, CSearchDlg::kRegionCount> CSearchDlg::HoverPlaces() const
{
    std::array<PointerPlace, kRegionCount> places;
    for (std::size_t i = 0; i < kRegionCount; ++i)
        places[i] = {kRegions[i].nBit, this->*kRegions[i].pRect, kRegions[i].light};
    return places;
}

// Unlike the other windows' hover, this one draws the lit region on every
// update, not only when it lights up; a held button keeps the capture until
// its release.
void CSearchDlg::UpdateHover(CPoint pt)
{
    const HoverChange change = TrackHover(HoverPlaces(), pt, false);
    {
        CClientDC dc(this);
        dc.SetViewportOrg(PanelOrigin().x, PanelOrigin().y);
        for (const Region& region : kRegions)
            if (region.nBit == change.nLit)
                DrawRegion(dc, region, true);
        for (const Region& region : kRegions)
            if (change.nRestore & region.nBit)
                DrawRegion(dc, region, false);
    }
    FollowCapture(*this, StepCapture(true));
}

// Test hook.

namespace {

ScopedSearchHook* g_pSearchHook = nullptr;

}  // namespace

ScopedSearchHook::ScopedSearchHook(Answer answer) : m_answer(std::move(answer)), m_pPrevious(g_pSearchHook)
{
    g_pSearchHook = this;
}

ScopedSearchHook::ScopedSearchHook(const std::string& strSearch)
    : ScopedSearchHook([strSearch](SearchRequest& request) {
          request.strSearch = strSearch;
          return true;
      })
{
}

ScopedSearchHook::~ScopedSearchHook()
{
    g_pSearchHook = m_pPrevious;
}

bool ScopedSearchHook::Answering(SearchRequest& request, bool& bSearched)
{
    if (!g_pSearchHook)
        return false;
    g_pSearchHook->m_requests.push_back(request);
    bSearched = g_pSearchHook->m_answer(request);
    return true;
}
