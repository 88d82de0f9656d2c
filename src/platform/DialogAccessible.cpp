/*
 * Presents a drawn dialog to screen readers as the regions its DescribeRegions declares, followed
 * by its real child widgets. A DialogAccessible is found through the factory for each DialogHost.
 * It hands out one RegionAccessible per region id on demand and remembers them by their registered
 * ids. NotifyChanges compares the regions with those seen on the last call and sends the name,
 * state and value events for each region that changed.
 */
#include "platform/DialogAccessible.h"

#include "platform/DialogHost.h"
#include "platform/RegionAccessible.h"

#include <algorithm>

namespace {

// Qt tries each installed factory for every object it describes; returning null for anything but a
// DialogHost lets the other factories and the defaults handle it.
QAccessibleInterface* MakeDialogAccessible(const QString&, QObject* pObject)
{
    if (auto* pHost = dynamic_cast<DialogHost*>(pObject))
        return new DialogAccessible(pHost);
    return nullptr;
}

const AccessibleRegion* FindRegion(const AccessibleRegions& regions, int nID)
{
    // The first region with the id wins when ids repeat.
    const auto it = std::find_if(regions.begin(), regions.end(), [nID](const auto& r) { return r.nID == nID; });
    return it == regions.end() ? nullptr : &*it;
}

QAccessible::State ChangedStates(const AccessibleRegion& before, const AccessibleRegion& now)
{
    // XOR leaves the bits that flipped: before pressed|checked and now checked gives pressed
    // alone, so only changed.pressed is set.
    const unsigned n = before.nState ^ now.nState;
    QAccessible::State changed;
    changed.pressed = (n & kAccPressed) != 0;
    changed.checked = (n & kAccChecked) != 0;
    changed.disabled = (n & kAccDisabled) != 0;
    changed.selected = (n & kAccSelected) != 0;
    // A region counts as shown or hidden by whether its rectangle is empty, so an empty rectangle
    // flipping either way reports invisible.
    changed.invisible = before.rc.IsRectEmpty() != now.rc.IsRectEmpty();
    return changed;
}

void Send(QAccessibleEvent&& event) { QAccessible::updateAccessibility(&event); }

}  // namespace

void InstallAccessibleFactory()
{
    // The flag keeps a second call from installing the factory twice.
    static bool bInstalled = false;
    if (bInstalled)
        return;
    bInstalled = true;
    QAccessible::installFactory(MakeDialogAccessible);
}

DialogAccessible::DialogAccessible(DialogHost* pHost) : QAccessibleWidget(pHost, QAccessible::Dialog) {}

// The regions' interfaces live as long as their window's.
DialogAccessible::~DialogAccessible()
{
    for (const auto& [nID, id] : m_ids)
        if (QAccessible::accessibleInterface(id))
            QAccessible::deleteAccessibleInterface(id);
}

DialogHost* DialogAccessible::Host() const { return static_cast<DialogHost*>(widget()); }

DialogAccessible* DialogAccessible::Of(DialogHost* pHost)
{
    return dynamic_cast<DialogAccessible*>(QAccessible::queryAccessibleInterface(pHost));
}

AccessibleRegions DialogAccessible::Regions() const
{
    // A window whose widget is gone declares nothing, so its children and hit tests come out
    // empty.
    return isValid() ? Host()->Dialog()->DescribeRegions() : AccessibleRegions{};
}

std::vector<int> DialogAccessible::TopIDs() const
{
    std::vector<int> ids;
    // Only regions without a parent are the window's direct children; nested regions are reached
    // through their parents.
    for (const AccessibleRegion& r : Regions())
        if (r.nParent == 0)
            ids.push_back(r.nID);
    return ids;
}

QAccessibleInterface* DialogAccessible::RegionInterface(int nID) const
{
    // Qt may have dropped an interface it owns, so a stored id is checked before reuse and the
    // interface is made again if the region still exists.
    if (const auto it = m_ids.find(nID); it != m_ids.end())
        if (QAccessibleInterface* pKnown = QAccessible::accessibleInterface(it->second))
            return pKnown;
    if (!FindRegion(Regions(), nID))
        return nullptr;
    auto* pRegion = new RegionAccessible(Host(), nID);
    // Registering hands the interface to Qt's cache; the id is kept so the destructor can delete
    // it.
    m_ids[nID] = QAccessible::registerAccessibleInterface(pRegion);
    return pRegion;
}

int DialogAccessible::childCount() const
{
    // The indexes run over the top regions first, then the real widgets: with 3 regions and 2
    // widgets, index 3 is the first widget.
    return static_cast<int>(TopIDs().size()) + QAccessibleWidget::childCount();
}

QAccessibleInterface* DialogAccessible::child(int index) const
{
    const std::vector<int> ids = TopIDs();
    const int nRegions = static_cast<int>(ids.size());
    if (index < 0)
        return nullptr;
    return index < nRegions ? RegionInterface(ids[index]) : QAccessibleWidget::child(index - nRegions);
}

int DialogAccessible::indexOfChild(const QAccessibleInterface* pChild) const
{
    const std::vector<int> ids = TopIDs();
    if (const auto* pRegion = dynamic_cast<const RegionAccessible*>(pChild)) {
        const auto it = std::find(ids.begin(), ids.end(), pRegion->ID());
        return it == ids.end() ? -1 : static_cast<int>(it - ids.begin());
    }
    // A widget's index is shifted past the regions; -1 stays -1 when the child is unknown.
    const int index = QAccessibleWidget::indexOfChild(pChild);
    return index < 0 ? -1 : index + static_cast<int>(ids.size());
}

// The controls lie over the drawn regions.
QAccessibleInterface* DialogAccessible::childAt(int x, int y) const
{
    if (QAccessibleInterface* pControl = QAccessibleWidget::childAt(x, y))
        return pControl;
    // The point is on the screen; only top-level regions are searched here.
    return RegionAt(Regions(), 0, {x, y});
}

QAccessibleInterface* DialogAccessible::RegionAt(const AccessibleRegions& regions, int nParent, QPoint ptScreen) const
{
    if (!isValid())
        return nullptr;
    // Region rectangles are in client coordinates, so the screen point is mapped into the window
    // first.
    const QPoint pt = Host()->mapFromGlobal(ptScreen);
    const AccessibleRegion* pBest = nullptr;
    for (const AccessibleRegion& r : regions) {
        // The smallest enclosing rectangle counts as the innermost; on equal areas the first
        // region found stays.
        const bool bSmaller = !pBest || r.rc.Width() * r.rc.Height() < pBest->rc.Width() * pBest->rc.Height();
        if (r.nParent == nParent && r.rc.PtInRect({pt.x(), pt.y()}) && bSmaller)
            pBest = &r;
    }
    return pBest ? RegionInterface(pBest->nID) : nullptr;
}

void DialogAccessible::NotifyChanges()
{
    AccessibleRegions now = Regions();
    for (const AccessibleRegion& r : now) {
        const AccessibleRegion* pBefore = FindRegion(m_seen, r.nID);
        // Regions new since the last call, or unchanged, send nothing, and regions that vanished
        // are not reported.
        QAccessibleInterface* pRegion = pBefore && !(*pBefore == r) ? RegionInterface(r.nID) : nullptr;
        if (!pRegion)
            continue;
        if (pBefore->strName != r.strName)
            Send(QAccessibleEvent(pRegion, QAccessible::NameChanged));
        if (const QAccessible::State changed = ChangedStates(*pBefore, r); changed != QAccessible::State())
            Send(QAccessibleStateChangeEvent(pRegion, changed));
        if (pBefore->nValue != r.nValue)
            Send(QAccessibleValueChangeEvent(pRegion, r.nValue));
    }
    // The regions just seen become the baseline for the next call.
    m_seen = std::move(now);
}
