/*
 * Test helpers that read and drive a window through Qt's accessibility interfaces, as a screen
 * reader would. AccessibleTree flattens the interface tree depth-first into AccessibleNode
 * records. Each record holds the depth, role, name, state flags, action names and value range.
 * DoAccessibleAction and SetAccessibleValue find the first node with an exactly matching name and
 * act on it. They return false when the window has no widget, the name is not found, or the node
 * lacks the needed interface or action.
 */
#include "platform/PlatformTesting.h"
#include "platform/Wnd.h"

#include <QAccessible>
#include <QWidget>

// The tests' screen reader: it walks the same interfaces a reader does.

namespace PlatformTesting {
namespace {

std::string RoleName(QAccessible::Role role)
{
    // Any role missing from this table is reported as "other".
    static const std::pair<QAccessible::Role, const char*> kRoles[] = {
        {QAccessible::Button, "button"},         {QAccessible::CheckBox, "check box"},
        {QAccessible::Slider, "slider"},         {QAccessible::StaticText, "static text"},
        {QAccessible::List, "list"},             {QAccessible::ListItem, "list item"},
        {QAccessible::EditableText, "text"},     {QAccessible::Dialog, "dialog"},
    };
    for (const auto& [r, name] : kRoles)
        if (r == role)
            return name;
    return "other";
}

AccessibleNode NodeOf(QAccessibleInterface* p, int nDepth)
{
    AccessibleNode node;
    node.nDepth = nDepth;
    node.strRole = RoleName(p->role());
    node.strName = p->text(QAccessible::Name).toStdString();
    const QAccessible::State s = p->state();
    node.bChecked = s.checked;
    node.bPressed = s.pressed;
    node.bDisabled = s.disabled;
    node.bSelected = s.selected;
    node.bInvisible = s.invisible;
    if (QAccessibleActionInterface* pActions = p->actionInterface())
        for (const QString& action : pActions->actionNames())
            node.actions.push_back(action.toStdString());
    if (QAccessibleValueInterface* pValue = p->valueInterface()) {
        // Values are converted with toInt, so a value that does not convert is recorded as 0.
        node.nValue = pValue->currentValue().toInt();
        node.nMin = pValue->minimumValue().toInt();
        node.nMax = pValue->maximumValue().toInt();
    }
    return node;
}

void Walk(QAccessibleInterface* p, int nDepth, std::vector<AccessibleNode>& nodes)
{
    // Parents are recorded before their children, with depth growing by one per level; a null
    // child is skipped together with its subtree.
    nodes.push_back(NodeOf(p, nDepth));
    for (int i = 0; i < p->childCount(); ++i)
        if (QAccessibleInterface* pChild = p->child(i))
            Walk(pChild, nDepth + 1, nodes);
}

QAccessibleInterface* Find(QAccessibleInterface* p, const QString& name)
{
    // A node is tested before its children, so with duplicate names the first one in depth-first
    // order wins.
    if (p->text(QAccessible::Name) == name)
        return p;
    for (int i = 0; i < p->childCount(); ++i)
        if (QAccessibleInterface* pChild = p->child(i))
            if (QAccessibleInterface* pFound = Find(pChild, name))
                return pFound;
    return nullptr;
}

QAccessibleInterface* WindowInterface(CWnd& window)
{
    return window.Widget() ? QAccessible::queryAccessibleInterface(window.Widget()) : nullptr;
}

QAccessibleInterface* Named(CWnd& window, const std::string& name)
{
    QAccessibleInterface* pWindow = WindowInterface(window);
    return pWindow ? Find(pWindow, QString::fromStdString(name)) : nullptr;
}

}  // namespace

std::vector<AccessibleNode> AccessibleTree(CWnd& window)
{
    std::vector<AccessibleNode> nodes;
    if (QAccessibleInterface* p = WindowInterface(window))
        Walk(p, 0, nodes);
    return nodes;
}

bool DoAccessibleAction(CWnd& window, const std::string& name, const std::string& action)
{
    QAccessibleInterface* p = Named(window, name);
    QAccessibleActionInterface* pActions = p ? p->actionInterface() : nullptr;
    const QString qAction = QString::fromStdString(action);
    // The action must be one of the node's listed names; otherwise false is returned and doAction
    // is never called.
    if (!pActions || !pActions->actionNames().contains(qAction))
        return false;
    pActions->doAction(qAction);
    return true;
}

bool SetAccessibleValue(CWnd& window, const std::string& name, int nValue)
{
    QAccessibleInterface* p = Named(window, name);
    QAccessibleValueInterface* pValue = p ? p->valueInterface() : nullptr;
    if (!pValue)
        return false;
    // The value is handed over as given, with no check against the node's minimum or maximum here.
    pValue->setCurrentValue(nValue);
    return true;
}

}  // namespace PlatformTesting
