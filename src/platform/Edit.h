#pragma once

#include "platform/Types.h"
#include "platform/Wnd.h"

#include <string>

class CDialog;
class CFont;
struct EditImpl;

// Styles of an edit control.
enum : unsigned {
    ES_LEFT = 0x0000,
    ES_CENTER = 0x0001,
    ES_RIGHT = 0x0002,
    ES_MULTILINE = 0x0004,
    ES_AUTOVSCROLL = 0x0040,
    ES_READONLY = 0x0800,
    ES_WANTRETURN = 0x1000,
    ES_NUMBER = 0x2000,
};

// An edit control: multi-line (entry boxes) or one line (number fields,
// headings). Texts cross as UTF-8 with CR LF line breaks; bytes that are not
// UTF-8 come back unchanged as long as the user has not edited the text. No
// frame, no scroll bars; dropped files go to the window.
class CEdit : public CWnd {
public:
    CEdit();
    ~CEdit() override;

    bool Create(CDialog* pParent, int nID, unsigned nStyle);

    void SetWindowText(const std::string& text) override;
    std::string GetWindowText() const override;

    unsigned GetStyle() const { return m_nStyle; }
    // Only the alignment (ES_LEFT, ES_CENTER, ES_RIGHT) and ES_READONLY change.
    void ModifyStyle(unsigned nRemove, unsigned nAdd);
    void SetReadOnly(bool bReadOnly = true);
    bool IsReadOnly() const { return (m_nStyle & ES_READONLY) != 0; }
    // The most characters the user can enter, a line break counting two;
    // typing, pasting and input-method commits respect it.
    void LimitText(int nChars);
    // The same limit counted in UTF-8 bytes, for texts whose stored length
    // is bounded (headings).
    void LimitTextBytes(int nBytes);
    int GetLimitText() const { return m_nLimit; }
    bool LimitsBytes() const { return m_bLimitBytes; }
    void SetFont(const CFont& font);
    // What a screen reader calls the control ("row 2, German, answer").
    void SetAccessibleName(const std::string& name);

    // Lines as shown, wrapped lines included.
    int GetLineCount() const;
    int GetFirstVisibleLine() const;
    // Scrolls by whole lines; stops at the first and the last.
    void LineScroll(int nLines, int nChars = 0);
    // Character positions; nEnd -1 selects to the end; (-1, 0) removes the
    // selection and leaves the caret.
    void SetSel(int nStart, int nEnd);
    void GetSel(int& nStart, int& nEnd) const;
    // The caret behind the last character, nothing selected.
    void SetCaretToEnd();
    // Pastes the clipboard's text at the caret, as Ctrl+V does.
    void Paste();
    void ShowCaret();
    void HideCaret();
    bool IsCaretShown() const { return m_bCaret; }

    // The wheel over the control; the default is the control's own scrolling.
    virtual bool OnMouseWheel(unsigned nFlags, short zDelta, CPoint pt);

    // For the platform's sources.
    EditImpl* Impl() const { return m_pImpl; }
    CDialog* Parent() const { return m_pParent; }

protected:
    // Hands the wheel message being handled to the control's own processing.
    bool DefaultMouseWheel();

private:
    void ApplyAlignment();
    int LineHeight() const;

    EditImpl* m_pImpl = nullptr;
    CDialog* m_pParent = nullptr;
    unsigned m_nStyle = 0;
    int m_nLimit = 30000;
    bool m_bLimitBytes = false;
    bool m_bCaret = true;
    std::string m_strAccessibleName;
};

// How many lines one wheel notch scrolls in the controls' own processing.
int WheelScrollLines();
