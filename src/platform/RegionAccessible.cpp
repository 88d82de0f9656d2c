/*
 * Exposes each region a drawn dialog declares through DescribeRegions as a Qt accessible object
 * that answers by region ID. Every query calls DescribeRegions again and searches it, so a
 * vanished region makes the object invalid and its answers empty. Once the host is destroyed, the
 * QPointer turns null and every query fails the same way. Children are the regions whose nParent
 * is this ID, while parents and hit testing come from DialogAccessible. Actions and slider values
 * go back to the dialog through queued calls.
 */
#include "platform/RegionAccessible.h"

#include "platform/DialogAccessible.h"
#include "platform/DialogHost.h"

#include <QMetaObject>

#include <algorithm>

namespace {

QAccessible::Role RoleOf(AccessibleRole role)
{
    switch (role) {
    case AccessibleRole::kButton:
        return QAccessible::Button;
    case AccessibleRole::kCheckBox:
        return QAccessible::CheckBox;
    case AccessibleRole::kSlider:
        return QAccessible::Slider;
    case AccessibleRole::kStaticText:
        return QAccessible::StaticText;
    case AccessibleRole::kList:
        return QAccessible::List;
    case AccessibleRole::kListItem:
        return QAccessible::ListItem;
    }
    return QAccessible::NoRole;
}

bool Pressable(AccessibleRole role)
{
    return role == AccessibleRole::kButton || role == AccessibleRole::kCheckBox || role == AccessibleRole::kListItem;
}

}  // namespace

RegionAccessible::RegionAccessible(DialogHost* pHost, int nID) : m_pHost(pHost), m_nID(nID) {}

std::optional<AccessibleRegion> RegionAccessible::Region() const
{
    if (!m_pHost)
        return std::nullopt;
    // A linear search over a fresh description on each call; the first region with this ID wins.
    for (AccessibleRegion& r : m_pHost->Dialog()->DescribeRegions())
        if (r.nID == m_nID)
            return std::move(r);
    return std::nullopt;
}

std::vector<int> RegionAccessible::ItemIDs() const
{
    std::vector<int> ids;
    // Declaration order fixes child indices: the nth region naming this ID as its parent is child
    // n.
    if (m_pHost)
        for (const AccessibleRegion& r : m_pHost->Dialog()->DescribeRegions())
            if (r.nParent == m_nID)
                ids.push_back(r.nID);
    return ids;
}

bool RegionAccessible::isValid() const { return Region().has_value(); }

QWindow* RegionAccessible::window() const { return m_pHost ? m_pHost->windowHandle() : nullptr; }

QAccessibleInterface* RegionAccessible::parent() const
{
    const std::optional<AccessibleRegion> r = Region();
    if (!r)
        return nullptr;
    DialogAccessible* pDialog = DialogAccessible::Of(m_pHost);
    // nParent 0 marks a top-level region, whose parent is the dialog's own interface; otherwise
    // the parent is the parent region's interface. The result is null when there is no dialog
    // interface.
    return r->nParent == 0 || !pDialog ? pDialog : pDialog->RegionInterface(r->nParent);
}

QAccessibleInterface* RegionAccessible::child(int index) const
{
    const std::vector<int> ids = ItemIDs();
    DialogAccessible* pDialog = DialogAccessible::Of(m_pHost);
    if (!pDialog || index < 0 || index >= static_cast<int>(ids.size()))
        return nullptr;
    return pDialog->RegionInterface(ids[index]);
}

int RegionAccessible::childCount() const { return static_cast<int>(ItemIDs().size()); }

int RegionAccessible::indexOfChild(const QAccessibleInterface* pChild) const
{
    const auto* pRegion = dynamic_cast<const RegionAccessible*>(pChild);
    const std::vector<int> ids = ItemIDs();
    for (std::size_t i = 0; pRegion && i < ids.size(); ++i)
        if (ids[i] == pRegion->ID())
            return static_cast<int>(i);
    return -1;
}

QAccessibleInterface* RegionAccessible::childAt(int x, int y) const
{
    DialogAccessible* pDialog = m_pHost ? DialogAccessible::Of(m_pHost) : nullptr;
    // Hit testing is left to the dialog interface, given this ID as the region to search under.
    return pDialog ? pDialog->RegionAt(m_pHost->Dialog()->DescribeRegions(), m_nID, {x, y}) : nullptr;
}

QString RegionAccessible::text(QAccessible::Text t) const
{
    const std::optional<AccessibleRegion> r = Region();
    // Only the name is answered; description, value text and every other kind are empty.
    if (!r || t != QAccessible::Name)
        return {};
    return QString::fromStdString(r->strName);
}

QRect RegionAccessible::rect() const
{
    const std::optional<AccessibleRegion> r = Region();
    if (!r || r->rc.IsRectEmpty())
        return {};
    // Client coordinates become screen ones. A region at (10, 20) to (110, 40) of a host whose
    // client origin is at screen (300, 200) gives QRect(310, 220, 100, 20). An empty region
    // reports an empty rectangle.
    const QPoint topLeft = m_pHost->mapToGlobal(QPoint(r->rc.left, r->rc.top));
    return {topLeft.x(), topLeft.y(), r->rc.Width(), r->rc.Height()};
}

QAccessible::Role RegionAccessible::role() const
{
    const std::optional<AccessibleRegion> r = Region();
    return r ? RoleOf(r->role) : QAccessible::NoRole;
}

QAccessible::State RegionAccessible::state() const
{
    QAccessible::State s;
    const std::optional<AccessibleRegion> r = Region();
    if (!r) {
        s.invalid = true;
        return s;
    }
    // Invisible goes together with the empty rectangle that rect() reports.
    s.invisible = r->rc.IsRectEmpty();
    s.pressed = (r->nState & kAccPressed) != 0;
    s.checkable = r->role == AccessibleRole::kCheckBox;
    s.checked = (r->nState & kAccChecked) != 0;
    s.disabled = (r->nState & kAccDisabled) != 0;
    s.selectable = r->role == AccessibleRole::kListItem;
    s.selected = (r->nState & kAccSelected) != 0;
    s.hasPopup = r->strSecondAction == kShowMenuAction;
    return s;
}

void* RegionAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::ActionInterface)
        return static_cast<QAccessibleActionInterface*>(this);
    // The value interface is offered to sliders only; every region offers the action interface,
    // even one with no actions.
    if (type == QAccessible::ValueInterface && role() == QAccessible::Slider)
        return static_cast<QAccessibleValueInterface*>(this);
    return nullptr;
}

QStringList RegionAccessible::actionNames() const
{
    const std::optional<AccessibleRegion> r = Region();
    QStringList names;
    // A disabled region offers no actions. Otherwise Press comes first, then the second action,
    // e.g. a button with a menu gives [Press, ShowMenu].
    if (!r || (r->nState & kAccDisabled))
        return names;
    if (Pressable(r->role))
        names << pressAction();
    if (r->strSecondAction == kShowMenuAction)
        names << showMenuAction();
    else if (!r->strSecondAction.empty())
        names << QString::fromStdString(r->strSecondAction);
    return names;
}

// The action runs from the event loop, not inside the reader's call: a
// menu or a dialog it opens must not hold the reader waiting for the answer.
void RegionAccessible::doAction(const QString& name)
{
    if (!m_pHost || !actionNames().contains(name))
        return;
    // Any listed name other than Press runs the region's second action.
    const bool bSecond = name != pressAction();
    QMetaObject::invokeMethod(
        m_pHost.data(), [pHost = m_pHost, nID = m_nID, bSecond] {
            if (pHost)
                pHost->Dialog()->RunAccessibleAction(nID, bSecond);
        },
        Qt::QueuedConnection);
}

// Like an action, the new value takes effect from the event loop.
void RegionAccessible::setCurrentValue(const QVariant& value)
{
    const std::optional<AccessibleRegion> r = Region();
    if (!r || r->role != AccessibleRole::kSlider || (r->nState & kAccDisabled) || !value.canConvert<int>())
        return;
    // The upper bound is at least nMin, which keeps std::clamp's range valid. With nMin 0 and nMax
    // 100, 150 becomes 100; with nMin 5 and nMax 0, every value becomes 5.
    const int nValue = std::clamp(value.toInt(), r->nMin, std::max(r->nMin, r->nMax));
    QMetaObject::invokeMethod(
        m_pHost.data(), [pHost = m_pHost, nID = m_nID, nValue] {
            if (pHost)
                pHost->Dialog()->RunAccessibleValue(nID, nValue);
        },
        Qt::QueuedConnection);
}

QVariant RegionAccessible::currentValue() const
{
    const std::optional<AccessibleRegion> r = Region();
    // When the region is gone this is an invalid QVariant; the same holds for the maximum and
    // minimum.
    return r ? QVariant(r->nValue) : QVariant();
}

QVariant RegionAccessible::maximumValue() const
{
    const std::optional<AccessibleRegion> r = Region();
    return r ? QVariant(r->nMax) : QVariant();
}

QVariant RegionAccessible::minimumValue() const
{
    const std::optional<AccessibleRegion> r = Region();
    return r ? QVariant(r->nMin) : QVariant();
}
