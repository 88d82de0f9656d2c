/*
 * Implements CEdit over a Qt widget held in an EditImpl: a QTextEdit for ES_MULTILINE, else a
 * QLineEdit. The stored text is UTF-8 with CR-LF line ends, while the widget shows LF.
 * GetWindowText gives back the exact bytes last set for as long as the user has not changed the
 * shown text. Create has to succeed before the other methods do anything; they return early while
 * there is no window. User edits reach the parent's OnEditChange, and bSetting keeps the code's
 * own changes to the text from doing so.
 */
#include "platform/Edit.h"
#include "platform/DC.h"
#include "platform/Dialog.h"
#include "platform/DialogHost.h"
#include "platform/EditWidgets.h"

#include <QApplication>
#include <QClipboard>
#include <QRegularExpressionValidator>
#include <QAbstractTextDocumentLayout>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>

namespace {

QString ShownText(const std::string& bytes)
{
    // Only CR-LF pairs become LF; a lone CR is left as it is.
    QString text = QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}

std::string StoredText(QString text)
{
    // The text document separates paragraphs and lines with U+2029 and U+2028; both become LF and
    // then CR-LF, so "a" U+2029 "b" is stored as "a\r\nb".
    text.replace(QChar::ParagraphSeparator, u'\n');
    text.replace(QChar::LineSeparator, u'\n');
    text.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    return text.toStdString();
}

QString RawText(const EditImpl& impl)
{
    if (impl.pText) {
        // Raw text keeps the document's separators; only paragraph separators become LF here,
        // matching what SetWindowText remembers.
        QString text = impl.pText->document()->toRawText();
        text.replace(QChar::ParagraphSeparator, u'\n');
        return text;
    }
    return impl.pLine->text();
}

void MakePlainLook(QWidget* pWidget)
{
    QPalette palette = pWidget->palette();
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    pWidget->setPalette(palette);
    // Drops are turned off so dragged files go to the dialog and not into the text.
    pWidget->setAcceptDrops(false);
    pWidget->setFont(*DialogFont().Font());
}

QTextEdit* CreateMultiLine(CEdit* pOwner, EditImpl& impl, QWidget* pParent)
{
    auto* pText = new EntryTextEdit(pOwner, pParent);
    pText->setFrameStyle(QFrame::NoFrame);
    // The bars stay hidden; scrolling is done by LineScroll and the wheel handler.
    pText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    pText->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    pText->setAcceptRichText(false);
    pText->setLineWrapMode(QTextEdit::WidgetWidth);
    pText->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    pText->setTabChangesFocus(true);
    // Zero margins put the text right at the template rectangle's edges.
    pText->document()->setDocumentMargin(0);
    pText->setContentsMargins(0, 0, 0, 0);
    pText->viewport()->setAcceptDrops(false);
    // Kept so DefaultMouseWheel can run the widget's own wheel handling.
    impl.baseWheel = [pText](QWheelEvent* e) { pText->BaseWheel(e); };
    // textChanged fires for the code's own changes too, so bSetting filters those out before the
    // parent is told.
    QObject::connect(pText, &QTextEdit::textChanged, [pOwner, &impl] {
        if (!impl.bSetting && pOwner->Parent())
            pOwner->Parent()->OnEditChange(pOwner->GetDlgCtrlID());
    });
    return pText;
}

QLineEdit* CreateOneLine(CEdit* pOwner, EditImpl& impl, QWidget* pParent)
{
    auto* pLine = new FieldLineEdit(pOwner, pParent);
    pLine->setFrame(false);
    pLine->setTextMargins(0, 0, 0, 0);
    // Digits only, and an empty field is allowed.
    if (pOwner->GetStyle() & ES_NUMBER)
        pLine->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), pLine));
    impl.baseWheel = [pLine](QWheelEvent* e) { pLine->BaseWheel(e); };
    // textEdited comes from the user only.
    QObject::connect(pLine, &QLineEdit::textEdited, [pOwner] {
        if (pOwner->Parent())
            pOwner->Parent()->OnEditChange(pOwner->GetDlgCtrlID());
    });
    return pLine;
}

Qt::Alignment AlignmentOf(unsigned nStyle)
{
    // Centring wins when both ES_CENTER and ES_RIGHT are set.
    if (nStyle & ES_CENTER)
        return Qt::AlignHCenter;
    if (nStyle & ES_RIGHT)
        return Qt::AlignRight;
    return Qt::AlignLeft;
}

}  // namespace

int WheelScrollLines()
{
    return QApplication::wheelScrollLines();
}

CEdit::CEdit() = default;

CEdit::~CEdit()
{
    // The window is destroyed before the impl is deleted: the destroyed handler set up in Create
    // writes into the impl.
    if (m_pParent)
        m_pParent->UnregisterControl(this);
    DestroyWindow();
    delete m_pImpl;
}

bool CEdit::Create(CDialog* pParent, int nID, unsigned nStyle)
{
    // Without a parent that has a widget there is nothing to place the control in.
    if (!pParent || !pParent->Widget())
        return false;
    // Creating again drops the old widget and impl first.
    DestroyWindow();
    delete m_pImpl;
    m_pImpl = new EditImpl;
    m_pParent = pParent;
    m_strAccessibleName.clear();
    m_nStyle = nStyle;
    QWidget* pWidget = nullptr;
    if (nStyle & ES_MULTILINE)
        pWidget = m_pImpl->pText = CreateMultiLine(this, *m_pImpl, pParent->Widget());
    else
        pWidget = m_pImpl->pLine = CreateOneLine(this, *m_pImpl, pParent->Widget());
    MakePlainLook(pWidget);
    Attach(pWidget, nID);
    pWidget->show();
    // When Qt deletes the widget, the pointers are cleared so that later calls find no widget
    // left.
    QObject::connect(pWidget, &QObject::destroyed, [impl = m_pImpl] { impl->pText = nullptr, impl->pLine = nullptr; });
    pParent->RegisterControl(this);
    // A control with no template entry gets an empty rectangle here.
    MoveWindow(TemplateRect(pParent->TemplateID(), nID), false);
    SetReadOnly((nStyle & ES_READONLY) != 0);
    ApplyAlignment();
    return true;
}

void CEdit::SetWindowText(const std::string& text)
{
    if (!IsWindow())
        return;
    // Suppresses the multi-line change notification; a line edit's textEdited never fires for
    // setText.
    m_pImpl->bSetting = true;
    const QString shown = ShownText(text);
    if (m_pImpl->pText)
        m_pImpl->pText->setPlainText(shown);
    else
        m_pImpl->pLine->setText(shown);
    ApplyAlignment();
    m_pImpl->bSetting = false;
    // Remembering both forms lets GetWindowText return the bytes exactly, e.g. "x\r\ny" set and
    // shown as "x\ny" comes back as "x\r\ny" until the user edits it.
    m_pImpl->strSetBytes = text;
    m_pImpl->strSetShown = RawText(*m_pImpl);
}

std::string CEdit::GetWindowText() const
{
    if (!IsWindow())
        return {};
    const QString raw = RawText(*m_pImpl);
    return raw == m_pImpl->strSetShown ? m_pImpl->strSetBytes : StoredText(raw);
}

void CEdit::ModifyStyle(unsigned nRemove, unsigned nAdd)
{
    // Only alignment and read-only may change after creation: a style with ES_CENTER given
    // ModifyStyle(ES_CENTER, ES_RIGHT) becomes right-aligned.
    const unsigned nChangeable = ES_CENTER | ES_RIGHT | ES_READONLY;
    const unsigned nStyle = (m_nStyle & ~(nRemove & nChangeable)) | (nAdd & nChangeable);
    // Aligning lays the whole text out again; a style that stays costs nothing.
    if (nStyle == m_nStyle)
        return;
    if ((nStyle ^ m_nStyle) & ES_READONLY)
        SetReadOnly((nStyle & ES_READONLY) != 0);
    m_nStyle = nStyle;
    ApplyAlignment();
}

void CEdit::ApplyAlignment()
{
    if (!IsWindow())
        return;
    const Qt::Alignment align = AlignmentOf(m_nStyle);
    if (m_pImpl->pLine) {
        // A single line is also centred vertically in its box.
        m_pImpl->pLine->setAlignment(align | Qt::AlignVCenter);
        return;
    }
    // Merging formats fires textChanged, so it is muted; the earlier value is restored because
    // SetWindowText calls this while already muted.
    const bool bWasSetting = m_pImpl->bSetting;
    m_pImpl->bSetting = true;
    QTextCursor cursor(m_pImpl->pText->document());
    // Every block gets the alignment and, once a font set it, the fixed line height.
    cursor.select(QTextCursor::Document);
    QTextBlockFormat format;
    format.setAlignment(align);
    if (m_pImpl->nLineHeight > 0)
        format.setLineHeight(m_pImpl->nLineHeight, QTextBlockFormat::FixedHeight);
    cursor.mergeBlockFormat(format);
    m_pImpl->bSetting = bWasSetting;
}

void CEdit::SetReadOnly(bool bReadOnly)
{
    // The style is kept even without a window, so Create can apply it.
    m_nStyle = bReadOnly ? (m_nStyle | ES_READONLY) : (m_nStyle & ~ES_READONLY);
    if (!IsWindow())
        return;
    if (m_pImpl->pText)
        m_pImpl->pText->setReadOnly(bReadOnly);
    else
        m_pImpl->pLine->setReadOnly(bReadOnly);
}

void CEdit::LimitText(int nChars)
{
    // Zero or a negative count means 30000.
    m_nLimit = nChars > 0 ? nChars : 30000;
    m_bLimitBytes = false;
}

void CEdit::LimitTextBytes(int nBytes)
{
    // The same limit, but counted in bytes; LimitText clears the flag, so it is set after.
    LimitText(nBytes);
    m_bLimitBytes = true;
}

// Set only when it changes: a new name is an event for a listening reader.
void CEdit::SetAccessibleName(const std::string& name)
{
    if (!IsWindow() || name == m_strAccessibleName)
        return;
    m_strAccessibleName = name;
    Widget()->setAccessibleName(QString::fromStdString(name));
}

void CEdit::SetFont(const CFont& font)
{
    // A font that was never created leaves the edit's font alone.
    if (!IsWindow() || !font.IsCreated())
        return;
    Widget()->setFont(*font.Font());
    // Lines as tall as the font is big, so a box of n lines shows n lines.
    m_pImpl->nLineHeight = font.PixelSize();
    ApplyAlignment();
}

int CEdit::GetLineCount() const
{
    if (!IsWindow() || !m_pImpl->pText)
        return 1;
    QTextDocument* pDoc = m_pImpl->pText->document();
    // Forces the layout so that lineCount includes the wrapped lines.
    pDoc->documentLayout()->documentSize();  // lays the text out
    int nLines = 0;
    for (QTextBlock block = pDoc->begin(); block.isValid(); block = block.next())
        nLines += std::max(1, block.layout() ? block.layout()->lineCount() : 1);
    return std::max(1, nLines);
}

int CEdit::GetFirstVisibleLine() const
{
    if (!IsWindow() || !m_pImpl->pText)
        return 0;
    return m_pImpl->pText->verticalScrollBar()->value() / LineHeight();
}

int CEdit::LineHeight() const
{
    if (m_pImpl->nLineHeight > 0)
        return m_pImpl->nLineHeight;
    // At least 1, so the divisions in the scroll methods never divide by zero.
    return std::max(1, Widget()->fontMetrics().height());
}

void CEdit::LineScroll(int nLines, int)
{
    if (!IsWindow() || !m_pImpl->pText)
        return;
    QScrollBar* pBar = m_pImpl->pText->verticalScrollBar();
    const int nLast = pBar->maximum() / LineHeight();
    const int nLine = std::clamp(GetFirstVisibleLine() + nLines, 0, std::max(nLast, 0));
    pBar->setValue(nLine * LineHeight());
}

void CEdit::SetSel(int nStart, int nEnd)
{
    if (!IsWindow())
        return;
    // Length is in UTF-16 units of the shown text, the units the widgets' positions use.
    const int nLength = static_cast<int>(RawText(*m_pImpl).size());
    if (m_pImpl->pLine) {
        // A negative start clears the selection; a negative end selects to the end of the text.
        if (nStart < 0)
            m_pImpl->pLine->deselect();
        else
            m_pImpl->pLine->setSelection(nStart, (nEnd < 0 ? nLength : nEnd) - nStart);
        return;
    }
    QTextCursor cursor = m_pImpl->pText->textCursor();
    if (nStart < 0) {
        cursor.clearSelection();
    } else {
        // Positions past the end are clamped in the multi-line edit.
        cursor.setPosition(std::min(nStart, nLength));
        cursor.setPosition(std::min(nEnd < 0 ? nLength : nEnd, nLength), QTextCursor::KeepAnchor);
    }
    m_pImpl->pText->setTextCursor(cursor);
}

void CEdit::SetCaretToEnd()
{
    if (!IsWindow())
        return;
    if (m_pImpl->pLine)
        m_pImpl->pLine->end(false);
    else
        m_pImpl->pText->moveCursor(QTextCursor::End);
}

void CEdit::GetSel(int& nStart, int& nEnd) const
{
    nStart = nEnd = 0;
    if (!IsWindow())
        return;
    if (m_pImpl->pLine) {
        // Without a selection both ends are the cursor position.
        nStart = m_pImpl->pLine->hasSelectedText() ? m_pImpl->pLine->selectionStart() : m_pImpl->pLine->cursorPosition();
        nEnd = m_pImpl->pLine->hasSelectedText() ? m_pImpl->pLine->selectionEnd() : nStart;
        return;
    }
    const QTextCursor cursor = m_pImpl->pText->textCursor();
    nStart = cursor.selectionStart();
    nEnd = cursor.selectionEnd();
}

void CEdit::Paste()
{
    // A read-only edit takes no paste.
    if (!IsWindow() || IsReadOnly())
        return;
    if (m_pImpl->pText)
        m_pImpl->pText->paste();
    else
        static_cast<FieldLineEdit*>(m_pImpl->pLine)->InsertLimited(QGuiApplication::clipboard()->text());
}

void CEdit::ShowCaret()
{
    m_bCaret = true;
    // A zero cursor width hides the caret; a single-line edit only records the flag.
    if (IsWindow() && m_pImpl->pText)
        m_pImpl->pText->setCursorWidth(1);
}

void CEdit::HideCaret()
{
    m_bCaret = false;
    if (IsWindow() && m_pImpl->pText)
        m_pImpl->pText->setCursorWidth(0);
}

bool CEdit::OnMouseWheel(unsigned, short, CPoint)
{
    return DefaultMouseWheel();
}

bool CEdit::DefaultMouseWheel()
{
    // Without a window or a pending wheel event the wheel is not used.
    if (!IsWindow() || !m_pImpl->pWheel)
        return false;
    m_pImpl->baseWheel(m_pImpl->pWheel);
    // The result is whether the widget's own handling accepted the event.
    return m_pImpl->pWheel->isAccepted();
}
