/*
 * Pairs a CWnd with a QWidget and tracks whether that widget still exists. Attach stores the
 * widget, tags it with a property that FromWidget reads back to find the owner, and clears the
 * pointer when the widget is destroyed. Every other call checks the pointer first and does
 * nothing, or returns an empty value, once the widget is gone. DestroyWindow, also run by the
 * destructor, cuts the destroyed connection and deletes the widget itself.
 */
#include "platform/Wnd.h"
#include "platform/DialogHost.h"

#include <QString>
#include <QVariant>
#include <QWidget>

#include <algorithm>

namespace {

constexpr const char* kOwnerProperty = "tq7.wnd";

}  // namespace

CWnd::CWnd() = default;

CWnd::~CWnd()
{
    DestroyWindow();
}

void CWnd::Attach(QWidget* pWidget, int nID)
{
    m_pWidget = pWidget;
    m_nID = nID;
    // FromWidget reads this integer back and casts it to CWnd*.
    pWidget->setProperty(kOwnerProperty, QVariant::fromValue(reinterpret_cast<quintptr>(this)));
    // The window system may delete the object first (with its parent).
    QObject::connect(pWidget, &QObject::destroyed, [this] { m_pWidget = nullptr; });
}

void CWnd::DestroyWindow()
{
    if (!m_pWidget)
        return;
    QWidget* pWidget = m_pWidget;
    // The pointer is cleared and the destroyed connection cut before the delete, so the lambda
    // capturing this does not run during the deletion.
    m_pWidget = nullptr;
    QObject::disconnect(pWidget, &QObject::destroyed, nullptr, nullptr);
    delete pWidget;
}

CWnd* CWnd::FromWidget(const QWidget* pWidget)
{
    if (!pWidget)
        return nullptr;
    const QVariant v = pWidget->property(kOwnerProperty);
    // A widget that was never attached has no such property and yields null.
    return v.isValid() ? reinterpret_cast<CWnd*>(v.value<quintptr>()) : nullptr;
}

void CWnd::SetWindowText(const std::string& text)
{
    if (m_pWidget)
        m_pWidget->setWindowTitle(QString::fromStdString(text));
}

std::string CWnd::GetWindowText() const
{
    return m_pWidget ? m_pWidget->windowTitle().toStdString() : std::string();
}

void CWnd::MoveWindow(int x, int y, int cx, int cy, bool bRepaint)
{
    if (!m_pWidget)
        return;
    // A zero-sized control stays shown, so it can still hold the focus.
    m_pWidget->setGeometry(x, y, std::max(cx, 0), std::max(cy, 0));
    if (bRepaint)
        m_pWidget->update();
}

void CWnd::MoveWindow(const CRect& rc, bool bRepaint)
{
    MoveWindow(rc.left, rc.top, rc.Width(), rc.Height(), bRepaint);
}

CRect CWnd::GetWindowRect() const
{
    if (!m_pWidget)
        return {};
    const QRect r = m_pWidget->geometry();
    // Right and bottom are exclusive: x plus width.
    return {r.x(), r.y(), r.x() + r.width(), r.y() + r.height()};
}

CRect CWnd::GetClientRect() const
{
    if (!m_pWidget)
        return {};
    // Client coordinates always start at the widget's own (0, 0).
    return {0, 0, m_pWidget->width(), m_pWidget->height()};
}

void CWnd::ShowWindow(bool bShow)
{
    if (m_pWidget)
        m_pWidget->setVisible(bShow);
}

bool CWnd::IsWindowVisible() const
{
    return m_pWidget && m_pWidget->isVisible();
}

bool CWnd::IsIconic() const
{
    // window() is the top-level window, so a control reports its dialog's minimised state.
    return m_pWidget && m_pWidget->window()->isMinimized();
}

void CWnd::EnableWindow(bool bEnable)
{
    if (m_pWidget)
        m_pWidget->setEnabled(bEnable);
}

bool CWnd::IsWindowEnabled() const
{
    return m_pWidget && m_pWidget->isEnabled();
}

void CWnd::SetFocus()
{
    if (m_pWidget)
        m_pWidget->setFocus(Qt::OtherFocusReason);
}

bool CWnd::HasFocus() const
{
    // Compares against the top-level window's focus widget, so this holds even when that window is
    // not the active one.
    return m_pWidget && m_pWidget->window()->focusWidget() == m_pWidget;
}

void CWnd::Invalidate()
{
    if (!m_pWidget)
        return;
    // A dialog repaints through its paint handler.
    if (auto* pHost = dynamic_cast<DialogHost*>(m_pWidget))
        pHost->RequestDialogPaint();
    m_pWidget->update();
}

void CWnd::UpdateWindow()
{
    // repaint paints immediately rather than queuing; hidden widgets are skipped.
    if (m_pWidget && m_pWidget->isVisible())
        m_pWidget->repaint();
}

void CWnd::RedrawWindow()
{
    // The window is marked first, so the immediate paint that follows covers the whole widget.
    Invalidate();
    UpdateWindow();
}

CPoint CWnd::ClientToScreen(CPoint pt) const
{
    // With no widget, the point comes back unchanged.
    if (!m_pWidget)
        return pt;
    const QPoint p = m_pWidget->mapToGlobal(QPoint(pt.x, pt.y));
    return {p.x(), p.y()};
}

CPoint CWnd::ScreenToClient(CPoint pt) const
{
    if (!m_pWidget)
        return pt;
    const QPoint p = m_pWidget->mapFromGlobal(QPoint(pt.x, pt.y));
    return {p.x(), p.y()};
}
