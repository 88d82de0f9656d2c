#pragma once

// The window system's side of a CDialog: turns its events into the dialog's
// handlers and shows the backing image. Private to the platform layer.

#include "platform/Dialog.h"

#include <QWidget>

class DialogHost : public QWidget {
public:
    DialogHost(CDialog* pDialog, QWidget* pParent);

    CDialog* Dialog() const { return m_pDialog; }
    // The next paint asks the dialog to paint first.
    void RequestDialogPaint() { m_bDialogPaint = true; }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    unsigned NoteMouseEvent(const QMouseEvent* event);

    CDialog* m_pDialog;
    bool m_bDialogPaint = true;
    Qt::MouseButtons m_buttons;  // held at the last mouse event
};

// MK_ flags of the buttons and modifiers of an input event.
unsigned MouseFlags(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers);
// Records the modifiers of the input event being handled, for KeyDown.
void NoteModifiers(Qt::KeyboardModifiers modifiers);
// The key code of a key event, 0 for keys the windows never ask about: by
// the character the key produced, else by the key's place (see Keys.cpp).
unsigned VirtualKeyOf(int qtKey, unsigned nativeScanCode);

// The window a message box or file dialog stands over: its owner, else the
// innermost window running modally. It is the new window's transient
// parent, which is all that places it over its owner on Wayland. A window
// not yet shown (a refusal during start-up) gives none: the box is centred
// on the screen instead.
QWidget* ModalOwnerWidget(CWnd* pOwner);

struct DialogTemplate;
// The static texts, icons and push buttons of a template; edits are made by
// their windows, pictures are drawn by them.
void BuildTemplateControls(CDialog& dialog, const DialogTemplate& tmpl);
// A control's template rectangle in pixels, or an empty one.
CRect TemplateRect(int nIDTemplate, int nControlID);
