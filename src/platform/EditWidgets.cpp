#include "platform/EditWidgets.h"
#include "platform/Dialog.h"
#include "platform/DialogHost.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QWheelEvent>

namespace {

void SendWheelToOwner(CEdit* pOwner, QWheelEvent* event)
{
    EditImpl* pImpl = pOwner->Impl();
    const QPoint global = event->globalPosition().toPoint();
    NoteModifiers(event->modifiers());
    pImpl->pWheel = event;
    pOwner->OnMouseWheel(MouseFlags(event->buttons(), event->modifiers()),
                         static_cast<short>(event->angleDelta().y()), {global.x(), global.y()});
    pImpl->pWheel = nullptr;
}

void NotifyFocus(CEdit* pOwner)
{
    if (pOwner->Parent())
        pOwner->Parent()->OnEditSetFocus(pOwner->GetDlgCtrlID());
}

// Text a key press inserts, or nothing for keys that insert none.
QString InsertedByKey(const QKeyEvent* event)
{
    const bool bPlain = !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && bPlain)
        return QStringLiteral("\n");
    const QString text = event->text();
    if (text.isEmpty() || (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return {};
    for (QChar c : text)
        if (c.category() == QChar::Other_Control)
            return {};
    return text;
}

}  // namespace

int LimitLength(const QString& text)
{
    int n = 0;
    for (QChar c : text) {
        if (c.isLowSurrogate())
            continue;
        n += (c == u'\n' || c == QChar::ParagraphSeparator) ? 2 : 1;
    }
    return n;
}

QString FittingPrefix(const QString& text, int room)
{
    int nEnd = 0;
    int nUsed = 0;
    while (nEnd < text.size()) {
        const int nStep = (text[nEnd].isHighSurrogate() && nEnd + 1 < text.size()) ? 2 : 1;
        const int nCost = LimitLength(text.mid(nEnd, nStep));
        if (nUsed + nCost > room)
            break;
        nUsed += nCost;
        nEnd += nStep;
    }
    return text.left(nEnd);
}

EntryTextEdit::EntryTextEdit(CEdit* pOwner, QWidget* pParent) : QTextEdit(pParent), m_pOwner(pOwner) {}

int EntryTextEdit::Room() const
{
    const QString selected = textCursor().selectedText();
    return m_pOwner->GetLimitText() - (LimitLength(document()->toRawText()) - LimitLength(selected));
}

void EntryTextEdit::InsertLimited(const QString& text)
{
    const QString prefix = FittingPrefix(text, Room());
    if (!prefix.isEmpty()) {
        textCursor().insertText(prefix);
        ensureCursorVisible();
    }
}

void EntryTextEdit::keyPressEvent(QKeyEvent* event)
{
    const QString inserted = InsertedByKey(event);
    // Line breaks are inserted here too: they must keep the block format.
    if (isReadOnly() || inserted.isEmpty() || (inserted != u'\n' && LimitLength(inserted) <= Room())) {
        QTextEdit::keyPressEvent(event);
        return;
    }
    InsertLimited(inserted);
    event->accept();
}

void EntryTextEdit::insertFromMimeData(const QMimeData* source)
{
    if (isReadOnly() || !source->hasText())
        return;
    QString text = source->text();
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    InsertLimited(text);
}

void EntryTextEdit::inputMethodEvent(QInputMethodEvent* event)
{
    const QString commit = event->commitString();
    const int nRoom = Room();
    if (commit.isEmpty() || LimitLength(commit) <= nRoom) {
        QTextEdit::inputMethodEvent(event);
        return;
    }
    QInputMethodEvent limited(event->preeditString(), event->attributes());
    limited.setCommitString(FittingPrefix(commit, nRoom), event->replacementStart(), event->replacementLength());
    QTextEdit::inputMethodEvent(&limited);
}

void EntryTextEdit::wheelEvent(QWheelEvent* event)
{
    SendWheelToOwner(m_pOwner, event);
}

void EntryTextEdit::focusInEvent(QFocusEvent* event)
{
    QTextEdit::focusInEvent(event);
    NotifyFocus(m_pOwner);
}

FieldLineEdit::FieldLineEdit(CEdit* pOwner, QWidget* pParent) : QLineEdit(pParent), m_pOwner(pOwner) {}

void FieldLineEdit::wheelEvent(QWheelEvent* event)
{
    SendWheelToOwner(m_pOwner, event);
}

void FieldLineEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    NotifyFocus(m_pOwner);
}
