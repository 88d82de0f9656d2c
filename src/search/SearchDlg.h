#pragma once

#include "drill/SearchRequest.h"
#include "platform/DC.h"
#include "platform/Dialog.h"
#include "platform/Edit.h"
#include "pointer/PointerTracker.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

// The search window: the search text, the side and entry searched, exact
// match and the bookmark list, on a bitmap panel. The drill and the editor
// both run it through Run.
class CSearchDlg : public CDialog, public PointerTracker {
public:
    // Region bits, in the order a point is tested.
    enum : int {
        kSideMark = 1,
        kExactBox = 2,
        kBookmarkBox = 4,
        kSearchButton = 8,
    };

    CSearchDlg();

    // Shows the window modally, filled from `request`. When the user
    // searches, writes back the text, the side and the three options and
    // returns true; a cancelled window leaves `request` as it was.
    static bool Run(SearchRequest& request);

    // The panel's top-left in client coordinates (picture control 1008).
    static CPoint PanelOrigin();

    bool OnInitDialog() override;
    void OnOK() override;
    void OnPaint() override;
    void OnLButtonDown(unsigned nFlags, CPoint point) override;
    void OnLButtonUp(unsigned nFlags, CPoint point) override;
    void OnLButtonDblClk(unsigned nFlags, CPoint point) override;
    void OnRButtonDown(unsigned nFlags, CPoint point) override;
    void OnRButtonUp(unsigned nFlags, CPoint point) override;
    void OnRButtonDblClk(unsigned nFlags, CPoint point) override;
    void OnMouseMove(unsigned nFlags, CPoint point) override;
    bool PreTranslateMessage(MSG* pMsg) override;
    AccessibleRegions DescribeRegions() const override;
    void OnAccessibleAction(int nID, bool bSecond) override;

    // The user's toggles, each repainting the panel.
    void SwitchSide();
    void ToggleExact();
    void ToggleBookmarks();
    void ToggleSupport();

    CEdit m_editSearch;
    std::string m_strSearch;
    const DrillDocument* m_pDoc = nullptr;
    int m_nSide = 1;
    int m_nQuestionSide = 1;
    int m_bExact = 1;
    int m_bSupport = 0;
    int m_bBookmarks = 0;
    int m_bWholeList = 1;
    // Panel coordinates.
    CRect m_rcPanel{0, 0, 389, 43};
    CRect m_rcSideMark{0, 2, 15, 17};
    CRect m_rcExactBox{300, 2, 315, 17};
    CRect m_rcBookmarkBox{0, 24, 17, 43};
    CRect m_rcSearchButton{328, 24, 389, 43};

private:
    struct Region;
    static constexpr std::size_t kRegionCount = 4;
    static const Region kRegions[kRegionCount];

    void Fill(const SearchRequest& request);
    SearchRequest Answer() const;

    void PaintPanel();
    void DrawHeading(CDC& dcPanel) const;
    AccessibleRegion DescribeHeading() const;
    const std::string& SearchedHeading() const;
    void DrawRegion(CDC& dc, const Region& region, bool bHover) const;
    int SideMarkImage(bool bHover) const;
    int ExactBoxImage(bool bHover) const;
    int BookmarkDotImage(bool bHover) const;
    int SearchButtonImage(bool bHover) const;

    const Region* RegionAt(CPoint pt) const;
    std::array<PointerPlace, kRegionCount> HoverPlaces() const;
    void UpdateHover(CPoint pt);
};

// While one lives, CSearchDlg::Run asks it instead of showing the window:
// the answer gets the request as the window would open with it, changes it
// as the user would, and returns whether the user searched. Only what the
// window reports back (text, side, exact, support, bookmarks) reaches the
// caller, and only when the answer is true.
class ScopedSearchHook {
public:
    using Answer = std::function<bool(SearchRequest&)>;
    explicit ScopedSearchHook(Answer answer);
    // Searches for `strSearch` with the options as offered.
    explicit ScopedSearchHook(const std::string& strSearch);
    ~ScopedSearchHook();
    ScopedSearchHook(const ScopedSearchHook&) = delete;
    ScopedSearchHook& operator=(const ScopedSearchHook&) = delete;

    // Every request as it was offered, in order.
    const std::vector<SearchRequest>& Requests() const { return m_requests; }

    // Records `request` and lets the answer change it; false when no hook lives.
    static bool Answering(SearchRequest& request, bool& bSearched);

private:
    Answer m_answer;
    std::vector<SearchRequest> m_requests;
    ScopedSearchHook* m_pPrevious;
};
