#pragma once

// One region a drawn window declares, as assistive technology sees it.
// Private to the platform layer.

#include "base/Accessible.h"

#include <QAccessibleInterface>
#include <QPointer>

#include <optional>

class DialogHost;

// Holds no copy of the region: every question reads the window's
// declaration as it stands, so an answer is never stale.
class RegionAccessible : public QAccessibleInterface,
                         public QAccessibleActionInterface,
                         public QAccessibleValueInterface {
public:
    RegionAccessible(DialogHost* pHost, int nID);

    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* pChild) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    QStringList actionNames() const override;
    void doAction(const QString& name) override;
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    QVariant currentValue() const override;
    void setCurrentValue(const QVariant& value) override;
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override { return 1; }

    int ID() const { return m_nID; }

private:
    std::optional<AccessibleRegion> Region() const;
    std::vector<int> ItemIDs() const;

    QPointer<DialogHost> m_pHost;
    int m_nID;
};
