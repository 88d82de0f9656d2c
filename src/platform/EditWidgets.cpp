/*
 * Enforces a CEdit's length limit on the Qt widgets behind it and passes their wheel and focus
 * events back to the owning CEdit. LimitLength counts text the way the limit does, FittingPrefix
 * cuts an insertion down to what fits, and RoomLeft takes the current text, less the selection an
 * insertion would replace, from the limit. Each widget's Room feeds those into its key, paste and
 * input-method handlers. Text that fits goes to the base class; otherwise the handler inserts only
 * the fitting prefix itself.
 */
#include "platform/EditWidgets.h"
#include "platform/Dialog.h"
#include "platform/DialogHost.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QWheelEvent>

namespace {

void SendWheelToOwner(CEdit* pOwner, QWheelEvent* event)
{
    EditImpl* pImpl = pOwner->Impl();
    const QPoint global = event->globalPosition().toPoint();
    // Records the modifiers so that KeyDown answers for this wheel event.
    NoteModifiers(event->modifiers());
    // pWheel points at the event only while OnMouseWheel runs, so code inside the handler can
    // reach it; it is cleared afterwards so no stale pointer stays behind.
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

// An input-method commit cut to the room left, handed on to `base`.
template <typename Base>
void LimitCommit(const CEdit& owner, int nRoom, QInputMethodEvent* event, Base base)
{
    const bool bBytes = owner.LimitsBytes();
    const QString commit = event->commitString();
    // A commit that fits is passed on untouched, preedit included.
    if (commit.isEmpty() || LimitLength(commit, bBytes) <= nRoom) {
        base(event);
        return;
    }
    // Otherwise a new event keeps the preedit, the attributes and the replacement range, with only
    // the commit string cut to fit.
    QInputMethodEvent limited(event->preeditString(), event->attributes());
    limited.setCommitString(FittingPrefix(commit, nRoom, bBytes), event->replacementStart(), event->replacementLength());
    base(&limited);
}

// Text a key press inserts, or nothing for keys that insert none.
QString InsertedByKey(const QKeyEvent* event)
{
    // Combinations with Ctrl or Alt are treated as shortcuts, not as typing.
    const bool bPlain = !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    // Return and Enter are checked before the control-character filter below, which would
    // otherwise reject the text they carry.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && bPlain)
        return QStringLiteral("\n");
    const QString text = event->text();
    if (text.isEmpty() || (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return {};
    // Keys whose text holds a control character count as inserting nothing, so the base class
    // handles them.
    for (QChar c : text)
        if (c.category() == QChar::Other_Control)
            return {};
    return text;
}

}  // namespace

int LimitLength(const QString& text, bool bBytes)
{
    int n = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // QTextDocument reports block breaks as U+2029, so they count two like "\n". Example:
        // "a\nb" counts 4 in both modes; in bytes "é" counts 2, "€" 3 and a surrogate pair 2+2=4,
        // while in characters the pair counts 1.
        if (c == u'\n' || c == QChar::ParagraphSeparator)
            n += 2;
        else if (!bBytes)
            n += c.isLowSurrogate() ? 0 : 1;
        else
            n += c.isSurrogate() ? 2 : (c.unicode() < 0x80 ? 1 : (c.unicode() < 0x800 ? 2 : 3));
    }
    return n;
}

QString FittingPrefix(const QString& text, int room, bool bBytes)
{
    qsizetype nEnd = 0;
    int nUsed = 0;
    while (nEnd < text.size()) {
        // A surrogate pair is one step so it is never split; a lone high surrogate at the end is
        // taken alone.
        const qsizetype nStep = (text[nEnd].isHighSurrogate() && nEnd + 1 < text.size()) ? 2 : 1;
        const int nCost = LimitLength(text.mid(nEnd, nStep), bBytes);
        // Stops at the first character that does not fit. Example in bytes with room 3: "aé€"
        // costs 1, then 2 (total 3), then "€" would need 3 more, giving "aé"; a negative room
        // gives an empty prefix.
        if (nUsed + nCost > room)
            break;
        nUsed += nCost;
        nEnd += nStep;
    }
    return text.left(nEnd);
}

int RoomLeft(const CEdit& edit, const QString& all, const QString& selected)
{
    const bool bBytes = edit.LimitsBytes();
    // Example: limit 10, text "hello" with "ll" selected gives 10 - (5 - 2) = 7.
    return edit.GetLimitText() - (LimitLength(all, bBytes) - LimitLength(selected, bBytes));
}

EntryTextEdit::EntryTextEdit(CEdit* pOwner, QWidget* pParent) : QTextEdit(pParent), m_pOwner(pOwner) {}

int EntryTextEdit::Room() const
{
    // toRawText keeps block breaks as U+2029, as selectedText does, so both are counted alike.
    return RoomLeft(*m_pOwner, document()->toRawText(), textCursor().selectedText());
}

void EntryTextEdit::InsertLimited(const QString& text)
{
    const QString prefix = FittingPrefix(text, Room(), m_pOwner->LimitsBytes());
    if (!prefix.isEmpty()) {
        // Inserting through the cursor replaces the selection that Room already discounted;
        // nothing happens when no character fits.
        textCursor().insertText(prefix);
        ensureCursorVisible();
    }
}

void EntryTextEdit::keyPressEvent(QKeyEvent* event)
{
    const QString inserted = InsertedByKey(event);
    // Line breaks are inserted here too: they must keep the block format.
    const bool bFits = LimitLength(inserted, m_pOwner->LimitsBytes()) <= Room();
    // Read-only widgets, keys that insert nothing, and fitting text other than a line break go to
    // the base class. A line break, or text that does not fit, goes to InsertLimited; for example,
    // a break with room 1 inserts nothing but is still accepted.
    if (isReadOnly() || inserted.isEmpty() || (inserted != u'\n' && bFits)) {
        QTextEdit::keyPressEvent(event);
        return;
    }
    InsertLimited(inserted);
    event->accept();
}

void EntryTextEdit::insertFromMimeData(const QMimeData* source)
{
    // Only the data's plain text is inserted, cut to the room.
    if (isReadOnly() || !source->hasText())
        return;
    QString text = source->text();
    // CR LF counts 3 but "\n" counts 2, so the pair is joined first.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    InsertLimited(text);
}

void EntryTextEdit::inputMethodEvent(QInputMethodEvent* event)
{
    LimitCommit(*m_pOwner, Room(), event, [this](QInputMethodEvent* e) { QTextEdit::inputMethodEvent(e); });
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

int FieldLineEdit::Room() const
{
    return RoomLeft(*m_pOwner, text(), selectedText());
}

void FieldLineEdit::InsertLimited(const QString& text)
{
    QString oneLine = text;
    // CR LF is replaced before single "\n" so the pair becomes one space, not two.
    oneLine.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    oneLine.replace(u'\n', u' ');
    insert(FittingPrefix(oneLine, Room(), m_pOwner->LimitsBytes()));
}

void FieldLineEdit::keyPressEvent(QKeyEvent* event)
{
    // Ctrl+V is taken here before the base class can paste the clipboard unlimited.
    if (!isReadOnly() && event->matches(QKeySequence::Paste)) {
        InsertLimited(QGuiApplication::clipboard()->text());
        event->accept();
        return;
    }
    const QString inserted = InsertedByKey(event);
    // Return goes to the base class because a one-line field inserts no line break.
    if (isReadOnly() || inserted.isEmpty() || inserted == u'\n' ||
        LimitLength(inserted, m_pOwner->LimitsBytes()) <= Room()) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    InsertLimited(inserted);
    event->accept();
}

// The menu's Paste obeys the limit as Ctrl+V does.
void FieldLineEdit::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* pMenu = createStandardContextMenu();
    if (QAction* pPaste = pMenu->findChild<QAction*>(QStringLiteral("edit-paste"))) {
        // Disconnecting removes the base paste slot; otherwise both the unlimited paste and
        // InsertLimited would run.
        pPaste->disconnect();
        QObject::connect(pPaste, &QAction::triggered, this,
                         [this] { InsertLimited(QGuiApplication::clipboard()->text()); });
    }
    // popup returns at once, so the menu deletes itself when it closes.
    pMenu->setAttribute(Qt::WA_DeleteOnClose);
    pMenu->popup(event->globalPos());
}

void FieldLineEdit::inputMethodEvent(QInputMethodEvent* event)
{
    LimitCommit(*m_pOwner, Room(), event, [this](QInputMethodEvent* e) { QLineEdit::inputMethodEvent(e); });
}

void FieldLineEdit::wheelEvent(QWheelEvent* event)
{
    SendWheelToOwner(m_pOwner, event);
}

void FieldLineEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    NotifyFocus(m_pOwner);
}

