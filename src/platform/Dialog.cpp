/*
 * Runs each dialog as an application-modal Qt window with its own nested event loop. DoModal
 * builds the host widget and its controls from the dialog template, then pushes the dialog onto a
 * chain of active modals linked through m_pOuter. It calls OnInitDialog and spins a QEventLoop
 * until EndDialog quits it, then pops the chain and destroys the host. One application-wide event
 * filter turns key presses into MSG records for PreTranslateMessage and IsDialogMessage, notes the
 * pointer and modifiers, and swallows input to dialogs that are ending. The rest maps timers,
 * mouse capture, focus, icons and accessibility onto the host widget.
 */
#include "platform/Dialog.h"
#include "platform/DC.h"
#include "platform/DialogAccessible.h"
#include "platform/DialogHost.h"
#include "platform/Edit.h"
#include "platform/Surface.h"

#include "res/Artwork.h"
#include "res/DialogTemplate.h"
#include "res/Resource.h"

#include <QApplication>
#include <QEventLoop>
#include <QIcon>
#include <QPixmap>
#include <QImage>
#include <QKeyEvent>
#include <QScreen>

#include <algorithm>

namespace {

// The handler that was installed before DropGrabNotice; every message except the grab notice goes
// on to it.
QtMessageHandler g_pNextHandler = nullptr;

void DropGrabNotice(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // Only this exact text is dropped.
    if (message == QLatin1String("This plugin supports grabbing the mouse only for popup windows"))
        return;
    g_pNextHandler(type, context, message);
}

// Qt's Wayland platform grants a pointer grab to popups only and says so on
// every capture. The capture still holds inside the program, and the
// compositor holds the pointer for the window while a button is down: the
// notice goes, every other message goes on.
void QuietenGrabNotice()
{
    // The handler is installed at most once, because g_pNextHandler is set afterwards, and only on
    // platforms whose name starts with "wayland".
    if (!g_pNextHandler && QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        g_pNextHandler = qInstallMessageHandler(DropGrabNotice);
}

// The innermost dialog whose DoModal is running; the outer dialogs follow through m_pOuter.
CDialog* g_pActiveModal = nullptr;

// Maps any widget, including a control, to the CDialog of its top-level window; the result is null
// when that window is not a dialog.
CDialog* DialogOf(QWidget* pWidget)
{
    return pWidget ? dynamic_cast<CDialog*>(CWnd::FromWidget(pWidget->window())) : nullptr;
}

// The event types that a dialog which is ending swallows.
bool IsUserInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::InputMethod:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::Drop:
        return true;
    default:
        return false;
    }
}

// Key presses reach the dialog's PreTranslateMessage before the focused
// control, and its dialog keys after; mouse events record the modifiers and
// the pointer for KeyDown and GetCursorPos. A window that has ended takes no
// more input: a release queued behind the close must not act on what the
// close let go.
class MessageFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* pObject, QEvent* pEvent) override
    {
        // Events for objects that are not widgets pass through untouched.
        if (!pObject->isWidgetType())
            return false;
        QWidget* pWidget = static_cast<QWidget*>(pObject);
        if (IsUserInput(pEvent->type())) {
            const CDialog* pDialog = DialogOf(pWidget);
            if (pDialog && pDialog->IsEnding())
                return true;
        }
        switch (pEvent->type()) {
        case QEvent::KeyPress:
            return PreTranslate(pWidget, static_cast<QKeyEvent*>(pEvent));
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseMove:
            NoteMouseEvent(pWidget, static_cast<QMouseEvent*>(pEvent));
            return false;
        default:
            return false;
        }
    }

private:
    static bool PreTranslate(QWidget* pWidget, QKeyEvent* pKey)
    {
        CDialog* pDialog = DialogOf(pWidget);
        if (!pDialog)
            return false;
        // A key a control ignores travels on to its parents; handle it once.
        QWidget* pFocus = pWidget->window()->focusWidget();
        // If a focus widget exists, the key is handled only when it arrives there; otherwise it is
        // handled only at the window. For example, a key an edit ignores and passes on to the
        // window is skipped the second time.
        if (pFocus ? pWidget != pFocus : pWidget != pWidget->window())
            return false;
        NoteModifiers(pKey->modifiers());
        MSG msg;
        // Alt makes it a system key, so Alt+Space reaches the system menu in IsDialogMessage.
        msg.message = (pKey->modifiers() & Qt::AltModifier) ? WM_SYSKEYDOWN : WM_KEYDOWN;
        msg.wParam = VirtualKeyOf(pKey->key(), pKey->nativeScanCode());
        const CWnd* pTarget = CWnd::FromWidget(pWidget);
        // The ID is 0 when the key arrives at the dialog itself or at a widget with no CWnd.
        msg.nCtrlID = (pTarget && pTarget != pDialog) ? pTarget->GetDlgCtrlID() : 0;
        // Keys that VirtualKeyOf maps to 0 go on to Qt untouched.
        if (msg.wParam == 0)
            return false;
        // IsDialogMessage runs only when PreTranslateMessage has not taken the key; a true result
        // consumes the event.
        return pDialog->PreTranslateMessage(&msg) || pDialog->IsDialogMessage(msg);
    }

    static void NoteMouseEvent(QWidget* pWidget, const QMouseEvent* pMouse)
    {
        CDialog* pDialog = DialogOf(pWidget);
        if (!pDialog || !pDialog->Widget())
            return;
        // The global position is mapped into the dialog's client coordinates, so events over child
        // controls are recorded in the same space.
        const QPoint p = pDialog->Widget()->mapFromGlobal(pMouse->globalPosition().toPoint());
        pDialog->NoteMouse({p.x(), p.y()});
        NoteModifiers(pMouse->modifiers());
    }
};

void InstallMessageFilter()
{
    static bool bInstalled = false;
    if (bInstalled)
        return;
    bInstalled = true;
    // The filter is owned by qApp and installed on the application, so it sees events for every
    // object.
    qApp->installEventFilter(new MessageFilter(qApp));
    // Windows end through their modal loops; a closed last window must not
    // end every loop at once.
    QGuiApplication::setQuitOnLastWindowClosed(false);
}

}  // namespace

CDialog::CDialog(int nIDTemplate) : m_nIDTemplate(nIDTemplate)
{
    // A dialog without a template keeps an empty caption and a zero client size.
    if (const DialogTemplate* pTemplate = FindDialogTemplate(nIDTemplate)) {
        m_strCaption = pTemplate->pszCaption;
        m_sizeClient = {DialogUnitsToPixelsX(pTemplate->cx), DialogUnitsToPixelsY(pTemplate->cy)};
    }
}

CDialog::~CDialog()
{
    DestroyHost();
}

CDialog* CDialog::ActiveModal()
{
    return g_pActiveModal;
}

void CDialog::EndAllModal()
{
    // Walks outward from the innermost dialog. EndDialog only records the result and quits each
    // loop, so the nested DoModal calls return one after another.
    for (CDialog* p = g_pActiveModal; p; p = p->m_pOuter)
        p->EndDialog(IDCANCEL);
}

int CDialog::DoModal()
{
    // A grab held by any window would keep the pointer from the new dialog.
    ReleaseCaptureForModal();
    CreateHost();
    // Flags are reset before OnInitDialog, so an EndDialog call inside it skips the loop entirely.
    m_bEnded = false;
    m_bRunning = true;
    m_pOuter = g_pActiveModal;
    g_pActiveModal = this;
    OnInitDialog();
    if (!m_bEnded) {
        Widget()->show();
        SetForegroundWindow();
        QEventLoop loop;
        // m_pLoop is set only while the loop runs, so EndDialog outside it just records the
        // result.
        m_pLoop = &loop;
        loop.exec();
        m_pLoop = nullptr;
    }
    // The outer dialog becomes active again before the host goes away.
    g_pActiveModal = m_pOuter;
    m_pOuter = nullptr;
    m_bRunning = false;
    DestroyHost();
    return m_nResult;
}

void CDialog::EndDialog(int nResult)
{
    // The last call's result is the one DoModal returns.
    m_nResult = nResult;
    m_bEnded = true;
    if (m_pLoop)
        static_cast<QEventLoop*>(m_pLoop)->quit();
}

void CDialog::CreateHost()
{
    InstallMessageFilter();
    InstallAccessibleFactory();
    // The innermost running modal becomes the parent, so the new window stacks over it; with none
    // running, the window is top-level.
    QWidget* pParent = g_pActiveModal ? g_pActiveModal->Widget() : nullptr;
    auto* pHost = new DialogHost(this, pParent);
    pHost->setWindowModality(Qt::ApplicationModal);
    pHost->setFont(*DialogFont().Font());
    pHost->setAcceptDrops(m_bAcceptFiles);
    pHost->setWindowTitle(QString::fromStdString(m_strCaption));
    // The host is attached before the controls are built, sized and given an icon, since SetIcon
    // does nothing without a widget.
    Attach(pHost, 0);
    if (const DialogTemplate* pTemplate = FindDialogTemplate(m_nIDTemplate))
        BuildTemplateControls(*this, *pTemplate);
    SetClientSize(m_sizeClient.cx, m_sizeClient.cy);
    SetIcon(m_nIconID);
}

void CDialog::DestroyHost()
{
    // Qt timers are killed while the widget exists; the map is cleared either way.
    for (const auto& [nID, nTimer] : m_timers)
        if (Widget())
            Widget()->killTimer(nTimer);
    m_timers.clear();
    ReleaseCapture();
    DestroyWindow();
}

void CDialog::SetWindowText(const std::string& text)
{
    // The caption is cached, so GetWindowText works without a host and CreateHost reuses it.
    m_strCaption = text;
    CWnd::SetWindowText(text);
}

std::string CDialog::GetWindowText() const
{
    return m_strCaption;
}

void CDialog::SetClientSize(int cx, int cy)
{
    m_sizeClient = {cx, cy};
    // Resizing discards earlier drawing: the backing is recreated at no less than 1x1 and filled
    // with the background colour.
    m_pBacking = std::make_unique<QImage>(NewSurface(std::max(cx, 1), std::max(cy, 1)));
    ClearBacking();
    if (Widget())
        Widget()->setFixedSize(cx, cy);
}

void CDialog::ClearBacking()
{
    m_pBacking->fill(QColor(GetRValue(m_crBackground), GetGValue(m_crBackground), GetBValue(m_crBackground)));
}

void CDialog::SetBackgroundColor(COLORREF cr)
{
    // The colour takes effect at the next ClearBacking; the current backing is not repainted.
    m_crBackground = cr;
}

void CDialog::CenterWindow()
{
    QWidget* pHost = Widget();
    if (!pHost)
        return;
    const QWidget* pOver = pHost->parentWidget();
    // The window is centred over its parent's frame, or over the screen's available area when
    // there is no parent or that frame is empty.
    QRect area = pOver ? pOver->frameGeometry() : QRect();
    if (area.isEmpty() && pHost->screen())
        area = pHost->screen()->availableGeometry();
    QRect frame = pHost->frameGeometry();
    frame.moveCenter(area.center());
    pHost->move(frame.topLeft());
}

void CDialog::SetForegroundWindow()
{
    if (!Widget())
        return;
    // The headless platform stacks nothing and says so on every call.
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        Widget()->raise();
    // The window is activated on every platform; only raise is skipped.
    Widget()->activateWindow();
}

void CDialog::DragAcceptFiles(bool bAccept)
{
    m_bAcceptFiles = bAccept;
    if (Widget())
        Widget()->setAcceptDrops(bAccept);
}

void CDialog::SetTimer(int nIDEvent, int nElapse)
{
    if (!Widget())
        return;
    // Setting an ID again replaces its running Qt timer rather than adding a second one.
    KillTimer(nIDEvent);
    // The map keeps program timer IDs to the Qt timer IDs that startTimer returns.
    m_timers[nIDEvent] = Widget()->startTimer(nElapse);
}

void CDialog::KillTimer(int nIDEvent)
{
    const auto it = m_timers.find(nIDEvent);
    if (it == m_timers.end())
        return;
    if (Widget())
        Widget()->killTimer(it->second);
    m_timers.erase(it);
}

bool CDialog::HasTimer(int nIDEvent) const
{
    return m_timers.count(nIDEvent) != 0;
}

void CDialog::SetCapture()
{
    if (!Widget())
        return;
    QuietenGrabNotice();
    // Grabbing again while the grab is already held is harmless; HoldCapture avoids it anyway.
    Widget()->grabMouse();
}

void CDialog::ReleaseCapture()
{
    if (HasCapture())
        Widget()->releaseMouse();
}

void CDialog::ReleaseCaptureForModal()
{
    // Releases the grab of whatever widget holds it, unlike ReleaseCapture, which releases only
    // this dialog's own.
    if (QWidget* pGrabber = QWidget::mouseGrabber())
        pGrabber->releaseMouse();
}

bool CDialog::HasCapture() const
{
    // Capture means that Qt's current mouse grabber is this dialog's host widget.
    return Widget() && QWidget::mouseGrabber() == Widget();
}

void CDialog::HoldCapture(bool bHold)
{
    // Repeated calls with the same flag change nothing.
    if (!bHold)
        ReleaseCapture();
    else if (!HasCapture())
        SetCapture();
}

// The owner defaults to the innermost modal; a missing or hidden widget gives null, so a window is
// never parented to an invisible one.
QWidget* ModalOwnerWidget(CWnd* pOwner)
{
    if (!pOwner)
        pOwner = CDialog::ActiveModal();
    QWidget* pWidget = pOwner ? pOwner->Widget() : nullptr;
    return (pWidget && pWidget->isVisible()) ? pWidget : nullptr;
}

CPoint CDialog::GetCursorPos() const
{
    // The position is recorded by NoteMouse from the event filter and is not read live from the
    // system.
    return m_ptCursor;
}

CWnd* CDialog::GetFocus() const
{
    if (!Widget())
        return nullptr;
    QWidget* pFocus = Widget()->focusWidget();
    if (!pFocus)
        return QApplication::focusWidget() == Widget() ? const_cast<CDialog*>(this) : nullptr;
    return CWnd::FromWidget(pFocus);
}

CWnd* CDialog::GetDlgItem(int nID) const
{
    for (CWnd* pControl : m_controls)
        if (pControl->GetDlgCtrlID() == nID)
            return pControl;
    return nullptr;
}

void CDialog::RegisterControl(CWnd* pControl)
{
    // Registering a control twice keeps a single entry.
    if (std::find(m_controls.begin(), m_controls.end(), pControl) == m_controls.end())
        m_controls.push_back(pControl);
}

void CDialog::UnregisterControl(CWnd* pControl)
{
    m_controls.erase(std::remove(m_controls.begin(), m_controls.end(), pControl), m_controls.end());
}

void CDialog::FlushBacking(const CRect& rc)
{
    if (Widget() && !rc.IsRectEmpty())
        Widget()->update(rc.left, rc.top, rc.Width(), rc.Height());
}

bool CDialog::FocusWantsReturn() const
{
    const auto* pEdit = dynamic_cast<const CEdit*>(GetFocus());
    // An edit with ES_WANTRETURN takes Return itself, so IsDialogMessage lets the key through to
    // it.
    return pEdit && (pEdit->GetStyle() & ES_WANTRETURN);
}

bool CDialog::IsDialogMessage(const MSG& msg)
{
    if (msg.message == WM_SYSKEYDOWN && msg.wParam == VK_SPACE) {
        RunSystemMenu();
        return true;
    }
    if (msg.message != WM_KEYDOWN)
        return false;
    switch (msg.wParam) {
    case VK_ESCAPE:
        OnCancel();
        return true;
    case VK_RETURN:
        if (FocusWantsReturn())
            return false;
        OnOK();
        return true;
    case VK_F1:
        // F1 runs the first system-menu entry that is neither a separator nor a submenu; with no
        // such entry the key is not handled.
        for (const CMenu::Item& item : m_sysMenu.Items()) {
            if (!(item.nFlags & (MF_SEPARATOR | MF_POPUP))) {
                OnSysCommand(item.nID);
                return true;
            }
        }
        return false;
    default:
        return false;
    }
}

void CDialog::RunSystemMenu()
{
    if (m_sysMenu.Items().empty())
        return;
    // The menu opens at the client area's top-left in screen coordinates; TPM_RETURNCMD returns
    // the chosen ID, which is 0 when the menu is dismissed.
    const CPoint pt = ClientToScreen({0, 0});
    const unsigned nID = m_sysMenu.TrackPopupMenu(TPM_RETURNCMD, pt.x, pt.y, this);
    if (nID != 0)
        OnSysCommand(nID);
}

namespace {

// Title bars and task switchers ask for icons up to this size; larger ones
// come from the installed icon theme. Drawing them costs time at start-up
// (the 256-pixel icon alone takes over 30 ms).
constexpr int kLargestWindowIcon = 64;

// The program icon drawn at every window-icon size, so that the title bar
// and the task switcher show it sharp at any scale; drawn once per run.
const QIcon& ProgramIcon()
{
    static const QIcon icon = [] {
        QIcon drawn;
        for (int size : kIconSizes) {
            // The loop stops at the first size above 64, and no larger size is drawn.
            if (size > kLargestWindowIcon)
                break;
            Bitmap art;
            RenderIcon(IconKind::Program, size, art);
            // The image wraps the pixels of art without owning them; copy() gives the pixmap its
            // own data before art is destroyed.
            const QImage image(reinterpret_cast<const uchar*>(art.pixels.data()), size, size, QImage::Format_ARGB32);
            drawn.addPixmap(QPixmap::fromImage(image.copy()));
        }
        return drawn;
    }();
    return icon;
}

}  // namespace

void CDialog::SetIcon(int nIconID)
{
    // The ID is stored before the widget check, so CreateHost can apply it once the host exists.
    m_nIconID = nIconID;
    CBitmap icon;
    if (!Widget() || nIconID == 0 || !icon.LoadBitmap(nIconID))
        return;
    // The program icon gets every drawn size; other icons get a single pixmap of their artwork.
    const QIcon windowIcon = nIconID == IDR_MAINFRAME ? ProgramIcon() : QIcon(QPixmap::fromImage(*icon.Image()));
    Widget()->setWindowIcon(windowIcon);
    // Message boxes and file dialogs of the program show it too.
    if (QApplication::windowIcon().isNull())
        QApplication::setWindowIcon(windowIcon);
}

bool CDialog::OnInitDialog()
{
    return true;
}

void CDialog::OnOK()
{
    EndDialog(IDOK);
}

void CDialog::OnCancel()
{
    EndDialog(IDCANCEL);
}

void CDialog::OnClose()
{
    OnCancel();
}

void CDialog::OnPaint() {}
void CDialog::OnLButtonDown(unsigned, CPoint) {}
void CDialog::OnLButtonUp(unsigned, CPoint) {}
void CDialog::OnLButtonDblClk(unsigned, CPoint) {}
void CDialog::OnRButtonDown(unsigned, CPoint) {}
void CDialog::OnRButtonUp(unsigned, CPoint) {}
void CDialog::OnRButtonDblClk(unsigned, CPoint) {}
void CDialog::OnMouseMove(unsigned, CPoint) {}

bool CDialog::OnMouseWheel(unsigned, short, CPoint)
{
    return false;
}

void CDialog::OnNcLButtonDown(unsigned, CPoint) {}
void CDialog::OnNcRButtonDown(unsigned, CPoint) {}
void CDialog::OnTimer(int) {}
void CDialog::OnDropFiles(const std::vector<std::string>&) {}

bool CDialog::OnQueryEndSession()
{
    return true;
}

void CDialog::OnSysCommand(unsigned) {}
void CDialog::OnCommand(unsigned) {}
void CDialog::OnEditChange(int) {}
void CDialog::OnEditSetFocus(int) {}

AccessibleRegions CDialog::DescribeRegions() const { return {}; }

void CDialog::OnAccessibleAction(int, bool) {}

void CDialog::RunAccessibleAction(int nID, bool bSecond)
{
    if (IsEnding())
        return;
    const CPoint ptPointer = m_ptCursor;
    // For the second action, the cursor is moved to the centre of the matching region while the
    // handler runs, and it is restored afterwards. When several regions match, the last one wins.
    for (const AccessibleRegion& r : bSecond ? DescribeRegions() : AccessibleRegions{})
        if (r.nID == nID)
            m_ptCursor = r.rc.CenterPoint();
    OnAccessibleAction(nID, bSecond);
    m_ptCursor = ptPointer;
}

void CDialog::OnAccessibleValue(int, int) {}

void CDialog::RunAccessibleValue(int nID, int nValue)
{
    // A dialog that is ending ignores values, as it ignores actions.
    if (!IsEnding())
        OnAccessibleValue(nID, nValue);
}

void CDialog::NotifyAccessibleChanges()
{
    // Change notifications are skipped when no assistive technology is listening.
    if (!QAccessible::isActive() || !Widget())
        return;
    // The host widget is always the DialogHost that CreateHost made, so the cast holds.
    if (DialogAccessible* pAccessible = DialogAccessible::Of(static_cast<DialogHost*>(Widget())))
        pAccessible->NotifyChanges();
}

bool CDialog::PreTranslateMessage(MSG*)
{
    return false;
}
