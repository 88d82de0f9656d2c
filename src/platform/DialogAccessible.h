#pragma once

// A drawn window as assistive technology sees it: its declared regions,
// then its real controls. Private to the platform layer.

#include "base/Accessible.h"

#include <QAccessibleWidget>

#include <map>
#include <vector>

class DialogHost;

class DialogAccessible : public QAccessibleWidget {
public:
    explicit DialogAccessible(DialogHost* pHost);
    ~DialogAccessible() override;

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* pChild) const override;
    QAccessibleInterface* childAt(int x, int y) const override;

    // The window's interface, made on first use.
    static DialogAccessible* Of(DialogHost* pHost);
    // The regions as the window declares them now.
    AccessibleRegions Regions() const;
    // The interface of one region, made on first use; null when none has
    // the id.
    QAccessibleInterface* RegionInterface(int nID) const;
    // The innermost region at a point on the screen among `regions`.
    QAccessibleInterface* RegionAt(const AccessibleRegions& regions, int nParent, QPoint ptScreen) const;
    // Tells the listening reader what changed since the last call: names,
    // states and values, each on its own region.
    void NotifyChanges();

private:
    DialogHost* Host() const;
    std::vector<int> TopIDs() const;

    mutable std::map<int, QAccessible::Id> m_ids;
    AccessibleRegions m_seen;
};

// Makes the interfaces of drawn windows; once per program.
void InstallAccessibleFactory();
