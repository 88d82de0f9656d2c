/*
 * Connects a CDialog to its Qt window. Qt events are translated into the dialog's Windows-style
 * handlers with client points and MK_ flags. Each mouse event also records the cursor, the
 * modifiers and the held buttons. Paints copy the dialog's backing image, calling OnPaint first
 * only when a dialog paint is pending. The templates' static texts, icons and push buttons become
 * Qt child widgets placed by pixel rectangles converted from dialog units.
 */
#include "platform/DialogHost.h"

#include "platform/DC.h"

#include "res/DialogTemplate.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QEnterEvent>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QTimerEvent>
#include <QUrl>
#include <QWheelEvent>

namespace {

CPoint ClientPoint(const QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    return {p.x(), p.y()};
}

std::vector<std::string> LocalFiles(const QMimeData* pData)
{
    std::vector<std::string> files;
    // Missing data or data with no URLs gives an empty list; URLs that are not local files are
    // skipped.
    if (!pData || !pData->hasUrls())
        return files;
    for (const QUrl& url : pData->urls())
        if (url.isLocalFile())
            files.push_back(url.toLocalFile().toStdString());
    return files;
}

}  // namespace

unsigned MouseFlags(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers)
{
    // Only buttons, Shift and Control map to MK_ flags; Alt has none and is dropped.
    unsigned n = 0;
    if (buttons & Qt::LeftButton)
        n |= MK_LBUTTON;
    if (buttons & Qt::RightButton)
        n |= MK_RBUTTON;
    if (buttons & Qt::MiddleButton)
        n |= MK_MBUTTON;
    if (modifiers & Qt::ShiftModifier)
        n |= MK_SHIFT;
    if (modifiers & Qt::ControlModifier)
        n |= MK_CONTROL;
    return n;
}

DialogHost::DialogHost(CDialog* pDialog, QWidget* pParent)
    : QWidget(pParent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                           Qt::WindowMinimizeButtonHint),
      m_pDialog(pDialog)
{
    // Tracking makes Qt send moves with no button held, which hover feedback in OnMouseMove needs.
    setMouseTracking(true);
    // The backing image is drawn over the area being painted, so Qt skips erasing the background
    // first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // A click on the drawn window leaves the keyboard focus where it is, in
    // the control the user is typing into.
    setFocusPolicy(Qt::NoFocus);
}

void DialogHost::paintEvent(QPaintEvent* event)
{
    // The dialog is asked to paint only once per request (after a show or RequestDialogPaint);
    // other paints just copy the image it already drew.
    if (m_bDialogPaint) {
        m_bDialogPaint = false;
        m_pDialog->OnPaint();
    }
    QPainter painter(this);
    const QImage* pImage = m_pDialog->BackingImage();
    // At the screen's resolution: one image pixel to one device pixel.
    painter.setClipRegion(event->region());
    if (pImage)
        painter.drawImage(QPoint(0, 0), *pImage);
}

void DialogHost::showEvent(QShowEvent* event)
{
    m_bDialogPaint = true;
    QWidget::showEvent(event);
}

bool DialogHost::event(QEvent* event)
{
    if (event->type() != QEvent::NonClientAreaMouseButtonPress)
        return QWidget::event(event);
    const auto* pMouse = static_cast<QMouseEvent*>(event);
    const QPoint global = pMouse->globalPosition().toPoint();
    // Above the client area the mapped y is negative: a press at screen y 95 on a window whose
    // client top is at screen y 120 maps to y -25 and gives HTCAPTION.
    const unsigned nHitTest = mapFromGlobal(global).y() < 0 ? HTCAPTION : HTBORDER;
    if (pMouse->button() == Qt::LeftButton)
        m_pDialog->OnNcLButtonDown(nHitTest, {global.x(), global.y()});
    else if (pMouse->button() == Qt::RightButton)
        m_pDialog->OnNcRButtonDown(nHitTest, {global.x(), global.y()});
    // The press still goes on to Qt's own handling after the dialog has seen it.
    return QWidget::event(event);
}

void DialogHost::mousePressEvent(QMouseEvent* event)
{
    // Noting comes first so the handler finds the cursor and modifiers of this event; the middle
    // button is noted but calls no handler.
    const unsigned nFlags = NoteMouseEvent(event);
    if (event->button() == Qt::LeftButton)
        m_pDialog->OnLButtonDown(nFlags, ClientPoint(event));
    else if (event->button() == Qt::RightButton)
        m_pDialog->OnRButtonDown(nFlags, ClientPoint(event));
}

void DialogHost::mouseReleaseEvent(QMouseEvent* event)
{
    const unsigned nFlags = NoteMouseEvent(event);
    if (event->button() == Qt::LeftButton)
        m_pDialog->OnLButtonUp(nFlags, ClientPoint(event));
    else if (event->button() == Qt::RightButton)
        m_pDialog->OnRButtonUp(nFlags, ClientPoint(event));
}

void DialogHost::mouseDoubleClickEvent(QMouseEvent* event)
{
    const unsigned nFlags = NoteMouseEvent(event);
    if (event->button() == Qt::LeftButton)
        m_pDialog->OnLButtonDblClk(nFlags, ClientPoint(event));
    else if (event->button() == Qt::RightButton)
        m_pDialog->OnRButtonDblClk(nFlags, ClientPoint(event));
}

void DialogHost::mouseMoveEvent(QMouseEvent* event)
{
    m_pDialog->OnMouseMove(NoteMouseEvent(event), ClientPoint(event));
}

// Keeps what a mouse event tells beyond itself; gives its MK_ flags.
unsigned DialogHost::NoteMouseEvent(const QMouseEvent* event)
{
    m_pDialog->NoteMouse(ClientPoint(event));
    NoteModifiers(event->modifiers());
    // Kept for leaveEvent, which needs to know whether a drag is on.
    m_buttons = event->buttons();
    return MouseFlags(event->buttons(), event->modifiers());
}

// A pointer that comes in without moving (a window opened or moved under
// it; Wayland reports the entry alone) is a move to where it came in.
void DialogHost::enterEvent(QEnterEvent* event)
{
    const QPoint p = event->position().toPoint();
    m_pDialog->NoteMouse({p.x(), p.y()});
    // The buttons come from the application, since an enter event carries none.
    m_pDialog->OnMouseMove(MouseFlags(QGuiApplication::mouseButtons(), event->modifiers()), {p.x(), p.y()});
}

// A pointer that has left is a move off the window: what it lit goes out.
// Under X the capture shows the window every move outside; a Wayland
// window sees nothing past its edge while no button is held, only this.
void DialogHost::leaveEvent(QEvent*)
{
    // A drag goes on outside: the window sees its moves there.
    if (m_buttons != Qt::NoButton)
        return;
    // A point left of and above the client origin, so the cursor lies outside the window.
    const CPoint outside{-1, -1};
    m_pDialog->NoteMouse(outside);
    m_pDialog->OnMouseMove(MouseFlags(Qt::NoButton, QGuiApplication::keyboardModifiers()), outside);
}

void DialogHost::wheelEvent(QWheelEvent* event)
{
    const QPoint global = event->globalPosition().toPoint();
    // Only the vertical delta is passed on; the cast keeps the short the handler takes, and what
    // OnMouseWheel returns is not used.
    const short zDelta = static_cast<short>(event->angleDelta().y());
    NoteModifiers(event->modifiers());
    m_pDialog->OnMouseWheel(MouseFlags(event->buttons(), event->modifiers()), zDelta, {global.x(), global.y()});
}

void DialogHost::timerEvent(QTimerEvent* event)
{
    // The map is searched by the window system's id to find the dialog's own id; ids that are not
    // in it are ignored.
    for (const auto& [nID, nTimer] : m_pDialog->m_timers) {
        if (nTimer == event->timerId()) {
            const int nIDEvent = nID;  // the handler may change the map
            m_pDialog->OnTimer(nIDEvent);
            // Returning straight after the handler keeps the loop off a map the handler may have
            // changed.
            return;
        }
    }
}

void DialogHost::closeEvent(QCloseEvent* event)
{
    // The dialog decides; its default ends the modal loop.
    event->ignore();
    m_pDialog->OnClose();
}

void DialogHost::dragEnterEvent(QDragEnterEvent* event)
{
    // The drag is accepted only while the dialog takes files and at least one is local, so a
    // URL-only drag shows no drop.
    if (m_pDialog->m_bAcceptFiles && !LocalFiles(event->mimeData()).empty())
        event->acceptProposedAction();
}

void DialogHost::dragMoveEvent(QDragMoveEvent* event)
{
    // Qt needs the moves accepted as well, or the drop is refused partway.
    if (m_pDialog->m_bAcceptFiles)
        event->acceptProposedAction();
}

void DialogHost::dropEvent(QDropEvent* event)
{
    const std::vector<std::string> files = LocalFiles(event->mimeData());
    // Checked again on drop, since the dialog may have stopped taking files during the drag.
    if (!m_pDialog->m_bAcceptFiles || files.empty())
        return;
    event->acceptProposedAction();
    m_pDialog->OnDropFiles(files);
}

namespace {

QRect PixelRect(const DialogControl& control)
{
    // Both corners are converted and subtracted, so a control's width follows the rounded edges:
    // width = px(x + cx) - px(x).
    const int x = DialogUnitsToPixelsX(control.x);
    const int y = DialogUnitsToPixelsY(control.y);
    return {x, y, DialogUnitsToPixelsX(control.x + control.cx) - x, DialogUnitsToPixelsY(control.y + control.cy) - y};
}

void AddStatic(QWidget* pHost, const DialogControl& control)
{
    // A null text gives an empty label; the label belongs to the host widget and goes with it.
    auto* pLabel = new QLabel(QString::fromUtf8(control.pszText ? control.pszText : ""), pHost);
    pLabel->setGeometry(PixelRect(control));
}

void AddIcon(QWidget* pHost, const DialogControl& control)
{
    CBitmap image;
    // An image that fails to load adds nothing.
    if (!image.LoadBitmap(control.nImage))
        return;
    auto* pLabel = new QLabel(pHost);
    pLabel->setPixmap(QPixmap::fromImage(*image.Image()));
    const QRect rc = PixelRect(control);
    // The label takes the image's size, not the template's.
    pLabel->setGeometry(rc.x(), rc.y(), image.GetSize().cx, image.GetSize().cy);
}

void AddButton(CDialog& dialog, QWidget* pHost, const DialogControl& control)
{
    auto* pButton = new QPushButton(QString::fromUtf8(control.pszText ? control.pszText : ""), pHost);
    pButton->setGeometry(PixelRect(control));
    pButton->setDefault((control.nStyle & kStyleDefault) != 0);
    const int nID = control.nId;
    // The dialog is held by reference, so the dialog has to outlive the button. IDOK and IDCANCEL
    // go to OnOK and OnCancel; any other id goes to OnCommand.
    QObject::connect(pButton, &QPushButton::clicked, [&dialog, nID] {
        if (nID == IDOK)
            dialog.OnOK();
        else if (nID == IDCANCEL)
            dialog.OnCancel();
        else
            dialog.OnCommand(static_cast<unsigned>(nID));
    });
    // The default button takes the focus, so Enter reaches it.
    if (control.nStyle & kStyleDefault)
        pButton->setFocus();
}

}  // namespace

void BuildTemplateControls(CDialog& dialog, const DialogTemplate& tmpl)
{
    QWidget* pHost = dialog.Widget();
    for (int i = 0; i < tmpl.nControls; ++i) {
        const DialogControl& control = tmpl.pControls[i];
        // Kinds other than these three are skipped.
        if (control.kind == ControlKind::Static)
            AddStatic(pHost, control);
        else if (control.kind == ControlKind::Icon)
            AddIcon(pHost, control);
        else if (control.kind == ControlKind::Button)
            AddButton(dialog, pHost, control);
    }
}

CRect TemplateRect(int nIDTemplate, int nControlID)
{
    const DialogTemplate* pTemplate = FindDialogTemplate(nIDTemplate);
    const DialogControl* pControl = pTemplate ? FindDialogControl(*pTemplate, nControlID) : nullptr;
    // A missing template or control, or one with no width or height, gives an empty rectangle.
    if (!pControl || pControl->cx <= 0 || pControl->cy <= 0)
        return {};
    const QRect r = PixelRect(*pControl);
    // Width and height become right and bottom edges: x 10, y 20, width 30, height 40 gives {10,
    // 20, 40, 60}.
    return {r.x(), r.y(), r.x() + r.width(), r.y() + r.height()};
}
