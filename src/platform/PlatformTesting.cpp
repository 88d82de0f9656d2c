/*
 * Test helpers that build Qt key, mouse, wheel, drag, input-method and close events and deliver
 * them to the widgets behind the platform's window classes. Keys go to a dialog's focused control,
 * mouse events go to the widget holding the mouse grab when there is one, and wheel events go to
 * the child under the point. Modal windows, popups and delayed actions are reached through
 * QApplication's active modal and popup widgets and single-shot timers, which act only once the
 * event loop runs.
 */
#include "platform/PlatformTesting.h"
#include "platform/Dialog.h"
#include "platform/Edit.h"
#include "platform/EditWidgets.h"

#include <QApplication>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QEnterEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPixmap>
#include <QTimer>
#include <QUrl>
#include <QWheelEvent>

// Qt applies click focus only to events that come from the window system;
// QEvent makes this class its friend so that tests can mark an event so, as
// Qt's own test library does.
class QSpontaneKeyEvent {
public:
    static void SetSpontaneous(QEvent* pEvent) { pEvent->setSpontaneous(); }
};

namespace PlatformTesting {
namespace {

// Letters, digits and F1 to F12 map by offset, e.g. 'C' gives Qt::Key_A + 2, which is Qt::Key_C.
// Other codes come from the table, and an unlisted code gives 0, no key.
int QtKeyOf(unsigned vk)
{
    if (vk >= 'A' && vk <= 'Z')
        return Qt::Key_A + static_cast<int>(vk - 'A');
    if (vk >= '0' && vk <= '9')
        return Qt::Key_0 + static_cast<int>(vk - '0');
    if (vk >= VK_F1 && vk <= VK_F12)
        return Qt::Key_F1 + static_cast<int>(vk - VK_F1);
    static const std::pair<unsigned, int> kKeys[] = {
        {VK_BACK, Qt::Key_Backspace}, {VK_TAB, Qt::Key_Tab},       {VK_RETURN, Qt::Key_Return},
        {VK_ESCAPE, Qt::Key_Escape},  {VK_SPACE, Qt::Key_Space},   {VK_PRIOR, Qt::Key_PageUp},
        {VK_NEXT, Qt::Key_PageDown},  {VK_END, Qt::Key_End},       {VK_HOME, Qt::Key_Home},
        {VK_LEFT, Qt::Key_Left},      {VK_UP, Qt::Key_Up},         {VK_RIGHT, Qt::Key_Right},
        {VK_DOWN, Qt::Key_Down},      {VK_INSERT, Qt::Key_Insert}, {VK_DELETE, Qt::Key_Delete},
        {VK_OEM_PLUS, Qt::Key_Equal}, {VK_OEM_COMMA, Qt::Key_Comma}, {VK_OEM_PERIOD, Qt::Key_Period},
        {VK_OEM_MINUS, Qt::Key_Minus},
    };
    for (const auto& [code, key] : kKeys)
        if (code == vk)
            return key;
    return 0;
}

QString KeyText(unsigned vk, bool bShift)
{
    // Letters are lower case unless Shift is held ('A' alone types "a"); digits and space type
    // themselves whatever the Shift state; every other key types nothing.
    if (vk >= 'A' && vk <= 'Z')
        return QString(QChar(bShift ? vk : vk - 'A' + 'a'));
    if ((vk >= '0' && vk <= '9') || vk == VK_SPACE)
        return QString(QChar(vk));
    if (vk == VK_RETURN)
        return QStringLiteral("\r");
    return {};
}

// Where a key goes: the focused control of the target's window.
QWidget* KeyReceiver(CWnd& target)
{
    QWidget* pWidget = target.Widget();
    if (!pWidget)
        return nullptr;
    // For a dialog the key goes to whatever control of its top-level window has focus; any other
    // target receives it itself, as does a dialog with nothing focused.
    QWidget* pFocus = pWidget->window()->focusWidget();
    return (dynamic_cast<CDialog*>(&target) && pFocus) ? pFocus : pWidget;
}

// Only Shift and Control are read from the MK flags; ButtonsOf likewise reads only the left and
// right buttons.
Qt::KeyboardModifiers ModifiersOf(unsigned nFlags)
{
    Qt::KeyboardModifiers m;
    if (nFlags & MK_SHIFT)
        m |= Qt::ShiftModifier;
    if (nFlags & MK_CONTROL)
        m |= Qt::ControlModifier;
    return m;
}

Qt::MouseButtons ButtonsOf(unsigned nFlags)
{
    Qt::MouseButtons b;
    if (nFlags & MK_LBUTTON)
        b |= Qt::LeftButton;
    if (nFlags & MK_RBUTTON)
        b |= Qt::RightButton;
    return b;
}

Qt::KeyboardModifiers KeyModifiers(bool bCtrl, bool bShift, bool bAlt)
{
    Qt::KeyboardModifiers m;
    if (bCtrl)
        m |= Qt::ControlModifier;
    if (bShift)
        m |= Qt::ShiftModifier;
    if (bAlt)
        m |= Qt::AltModifier;
    return m;
}

// A key pressed and released at the target's focused control.
void SendKeyPress(CWnd& target, int key, Qt::KeyboardModifiers m, unsigned nScanCode, const QString& text)
{
    QWidget* pReceiver = KeyReceiver(target);
    if (!pReceiver)
        return;
    QKeyEvent press(QEvent::KeyPress, key, m, nScanCode, 0, 0, text);
    QApplication::sendEvent(pReceiver, &press);
    QKeyEvent release(QEvent::KeyRelease, key, m, nScanCode, 0, 0, text);
    QApplication::sendEvent(pReceiver, &release);
}

}  // namespace

void PressKey(CWnd& target, unsigned vk, bool bCtrl, bool bShift, bool bAlt)
{
    // With Ctrl or Alt held the key carries no text, so it reaches controls as a shortcut rather
    // than as typing.
    const QString text = (bCtrl || bAlt) ? QString() : KeyText(vk, bShift);
    SendKeyPress(target, QtKeyOf(vk), KeyModifiers(bCtrl, bShift, bAlt), 0, text);
}

void PressLayoutKey(CWnd& target, unsigned nScanCode, char32_t produced, bool bCtrl, bool bShift)
{
    // The key code is the produced character in upper case, e.g. 'é' gives the code point of 'É'.
    // A dead key is always reported as dead acute, and no text is sent with either.
    const int key = produced ? static_cast<int>(QChar::toUpper(produced)) : Qt::Key_Dead_Acute;
    SendKeyPress(target, key, KeyModifiers(bCtrl, bShift, false), nScanCode, {});
}

void TypeText(CEdit& edit, const std::string& text)
{
    if (!edit.Widget())
        return;
    // A single press with key 0 carrying the whole text, and no release.
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString::fromUtf8(text.c_str()));
    QApplication::sendEvent(edit.Widget(), &press);
}

void PasteText(CEdit& edit, const std::string& text)
{
    EditImpl* pImpl = edit.Impl();
    if (!edit.Widget() || !pImpl)
        return;
    const QString q = QString::fromUtf8(text.c_str());
    // A multi-line edit pastes through mime data as from the clipboard, and a single-line one
    // inserts through InsertLimited. An edit that is neither gets nothing.
    if (auto* pText = dynamic_cast<EntryTextEdit*>(pImpl->pText)) {
        QMimeData data;
        data.setText(q);
        pText->Paste(&data);
    } else if (auto* pLine = dynamic_cast<FieldLineEdit*>(pImpl->pLine)) {
        pLine->InsertLimited(q);
    }
}

void CommitInputMethod(CEdit& edit, const std::string& text)
{
    if (!edit.Widget())
        return;
    QInputMethodEvent event;
    event.setCommitString(QString::fromUtf8(text.c_str()));
    QApplication::sendEvent(edit.Widget(), &event);
}

namespace {

void SendCrossing(QWidget* pHost, bool bEnter, QPointF local, QPointF global)
{
    // Enter reports the point as both local and window position, and Leave carries none. Both go
    // to the dialog itself, never to a mouse grabber.
    if (bEnter) {
        QEnterEvent event(local, local, global);
        QApplication::sendEvent(pHost, &event);
    } else {
        QEvent event(QEvent::Leave);
        QApplication::sendEvent(pHost, &event);
    }
}

}  // namespace

void SendMouse(CDialog& dialog, Mouse kind, CPoint ptClient, unsigned nFlags)
{
    QWidget* pHost = dialog.Widget();
    if (!pHost)
        return;
    // The client point is taken relative to the dialog, then mapped through screen coordinates
    // into the grabber's. So a click at (5, 5) of the dialog lands wherever that spot falls inside
    // the grabbing control.
    QWidget* pReceiver = QWidget::mouseGrabber() ? QWidget::mouseGrabber() : pHost;
    const QPoint global = pHost->mapToGlobal(QPoint(ptClient.x, ptClient.y));
    const QPointF local = pReceiver->mapFromGlobal(global);
    if (kind == Mouse::Enter || kind == Mouse::Leave) {
        SendCrossing(pHost, kind == Mouse::Enter, local, global);
        return;
    }
    static const std::pair<Mouse, std::pair<QEvent::Type, Qt::MouseButton>> kKinds[] = {
        {Mouse::LeftDown, {QEvent::MouseButtonPress, Qt::LeftButton}},
        {Mouse::LeftUp, {QEvent::MouseButtonRelease, Qt::LeftButton}},
        {Mouse::LeftDblClk, {QEvent::MouseButtonDblClick, Qt::LeftButton}},
        {Mouse::RightDown, {QEvent::MouseButtonPress, Qt::RightButton}},
        {Mouse::RightUp, {QEvent::MouseButtonRelease, Qt::RightButton}},
        {Mouse::Move, {QEvent::MouseMove, Qt::NoButton}},
    };
    for (const auto& [k, what] : kKinds) {
        if (k != kind)
            continue;
        // nFlags gives the buttons and modifiers held after the event, so a LeftDown passes
        // MK_LBUTTON and a LeftUp does not.
        QMouseEvent event(what.first, local, QPointF(global), what.second, ButtonsOf(nFlags), ModifiersOf(nFlags));
        // Delivered as the window system's events are: sendEvent would clear the mark.
        QSpontaneKeyEvent::SetSpontaneous(&event);
        qApp->notify(pReceiver, &event);
    }
}

void SendCaptionPress(CDialog& dialog, bool bRight)
{
    QWidget* pHost = dialog.Widget();
    if (!pHost)
        return;
    // A point 10 pixels above the client area's top edge, inside the caption; the pressed button
    // is also the only button held.
    const QPointF local(20, -10);
    const QPointF global = pHost->mapToGlobal(local);
    const Qt::MouseButton button = bRight ? Qt::RightButton : Qt::LeftButton;
    QMouseEvent event(QEvent::NonClientAreaMouseButtonPress, local, global, button, button, Qt::NoModifier);
    QApplication::sendEvent(pHost, &event);
}

void SendWheel(CWnd& target, int delta, CPoint ptClient)
{
    QWidget* pWidget = target.Widget();
    if (!pWidget)
        return;
    // The wheel goes to the widget under the pointer, as the window system
    // sends it (for an edit: its text area).
    QWidget* pReceiver = pWidget->childAt(QPoint(ptClient.x, ptClient.y));
    if (!pReceiver)
        pReceiver = pWidget;
    const QPointF global = pWidget->mapToGlobal(QPointF(ptClient.x, ptClient.y));
    const QPointF local = pReceiver->mapFromGlobal(global);
    // A vertical angle delta with no pixel delta, no scroll phase and no inversion.
    QWheelEvent event(local, global, QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                      false);
    QApplication::sendEvent(pReceiver, &event);
}

void DropFiles(CDialog& dialog, const std::vector<std::string>& paths, CPoint ptClient)
{
    QWidget* pHost = dialog.Widget();
    if (!pHost)
        return;
    QMimeData data;
    QList<QUrl> urls;
    for (const std::string& path : paths)
        urls << QUrl::fromLocalFile(QString::fromStdString(path));
    data.setUrls(urls);
    const QPointF pos(ptClient.x, ptClient.y);
    // The drop follows only when the drag enter is accepted, as with a real drag; each path
    // becomes a local-file URL.
    QDragEnterEvent enter(pos.toPoint(), Qt::CopyAction, &data, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(pHost, &enter);
    if (!enter.isAccepted())
        return;
    QDropEvent drop(pos, Qt::CopyAction, &data, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(pHost, &drop);
}

void CloseWindow(CDialog& dialog)
{
    if (dialog.Widget())
        dialog.Widget()->close();
}

bool ModalWindowStandsOver(const CWnd& owner)
{
    const QWidget* pModal = QApplication::activeModalWidget();
    // True only when the active modal window's direct parent is the owner's widget. False when
    // there is no modal window or the owner has no widget.
    return pModal && owner.Widget() && pModal->parentWidget() == owner.Widget();
}

void CloseModalWindow()
{
    if (QWidget* pModal = QApplication::activeModalWidget())
        pModal->close();
}

void DismissPopupMenu()
{
    if (QWidget* pPopup = QApplication::activePopupWidget())
        pPopup->close();
}

void DismissPopupMenuSoon()
{
    // A zero-delay timer fires from whichever event loop runs next, including the one a popup menu
    // starts when it opens.
    QTimer::singleShot(0, qApp, [] { DismissPopupMenu(); });
}

void RunLater(int ms, std::function<void()> action)
{
    // Activation comes from the window system a little later than the show;
    // the action waits for it, as a user would, but not for ever.
    QTimer::singleShot(ms, qApp, [action = std::move(action)] {
        // After the first delay, polls every millisecond until the innermost modal dialog is the
        // active window, there is none, or one second has passed since polling began.
        auto* pTimer = new QTimer(qApp);
        auto* pWaited = new QElapsedTimer;
        pWaited->start();
        QObject::connect(pTimer, &QTimer::timeout, [pTimer, pWaited, action] {
            const CDialog* pModal = CDialog::ActiveModal();
            const bool bReady = !pModal || !pModal->Widget() || pModal->Widget()->isActiveWindow();
            if (!bReady && pWaited->elapsed() < 1000)
                return;
            // The timer is stopped before the action, which may run a modal loop of its own; left
            // running, it would fire again inside that loop and repeat the action.
            pTimer->stop();
            pTimer->deleteLater();
            delete pWaited;
            action();
        });
        pTimer->start(1);
    });
}

void ProcessEvents(int ms)
{
    QElapsedTimer timer;
    timer.start();
    // A do-while, so even ms = 0 processes pending events once; each pass spends at most 10 ms.
    do {
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    } while (timer.elapsed() < ms);
}

bool SaveWindowImage(CWnd& window, const std::string& path)
{
    QWidget* pWidget = window.Widget();
    return pWidget && pWidget->grab().save(QString::fromStdString(path), "PNG");
}

}  // namespace PlatformTesting
