#pragma once

// The window system's edit widgets behind CEdit. Private to the platform layer.

#include "platform/Edit.h"

#include <QLineEdit>
#include <QTextEdit>
#include <QString>

#include <functional>

struct EditImpl {
    QTextEdit* pText = nullptr;  // multi-line
    QLineEdit* pLine = nullptr;       // one line
    // The bytes last set and how they showed, so unedited text comes back
    // byte for byte.
    std::string strSetBytes;
    QString strSetShown;
    bool bSetting = false;
    int nLineHeight = 0;
    QWheelEvent* pWheel = nullptr;
    std::function<void(QWheelEvent*)> baseWheel;
};

// The text as the limit counts it: characters, or UTF-8 bytes; a line break
// counts two either way (CR LF).
int LimitLength(const QString& text, bool bBytes);
// The longest start of `text` that fits in `room`; a character is never split.
QString FittingPrefix(const QString& text, int room, bool bBytes);
// What the user may still add to `all` when `selected` is replaced.
int RoomLeft(const CEdit& edit, const QString& all, const QString& selected);

class EntryTextEdit : public QTextEdit {
public:
    EntryTextEdit(CEdit* pOwner, QWidget* pParent);
    void BaseWheel(QWheelEvent* event) { QTextEdit::wheelEvent(event); }
    void InsertLimited(const QString& text);
    void Paste(const QMimeData* source) { insertFromMimeData(source); }
    int Room() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    CEdit* m_pOwner;
};

class FieldLineEdit : public QLineEdit {
public:
    FieldLineEdit(CEdit* pOwner, QWidget* pParent);
    void BaseWheel(QWheelEvent* event) { QLineEdit::wheelEvent(event); }
    void InsertLimited(const QString& text);
    int Room() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    CEdit* m_pOwner;
};

