#pragma once

#include "platform/Types.h"

#include <functional>
#include <string>
#include <vector>

class CWnd;

enum : unsigned {
    MB_OK = 0x0000,
    MB_OKCANCEL = 0x0001,
    MB_YESNOCANCEL = 0x0003,
    MB_YESNO = 0x0004,
    MB_ICONERROR = 0x0010,
    MB_ICONQUESTION = 0x0020,
    MB_ICONWARNING = 0x0030,  // also the exclamation icon
    MB_ICONEXCLAMATION = 0x0030,
    MB_ICONINFORMATION = 0x0040,
    MB_DEFBUTTON1 = 0x0000,
    MB_DEFBUTTON2 = 0x0100,
    MB_DEFBUTTON3 = 0x0200,
};

// A modal message box over `pOwner` (or the active window): the buttons, icon
// and default button of nType. Returns the button pressed; closing the box
// counts as Cancel, or as OK when there is no Cancel.
int MessageBox(CWnd* pOwner, const std::string& text, const std::string& caption, unsigned nType);

// While one lives, message boxes are answered by it instead of the user.
class ScopedMessageBoxHook {
public:
    struct Request {
        std::string strText;
        std::string strCaption;
        unsigned nType = 0;
    };
    using Answer = std::function<int(const Request&)>;
    explicit ScopedMessageBoxHook(Answer answer);
    // Answers every box with the same button.
    explicit ScopedMessageBoxHook(int nButton = IDOK);
    ~ScopedMessageBoxHook();
    ScopedMessageBoxHook(const ScopedMessageBoxHook&) = delete;
    ScopedMessageBoxHook& operator=(const ScopedMessageBoxHook&) = delete;

    const std::vector<Request>& Requests() const { return m_requests; }

    static bool Answering(const Request& request, int& nButton);

private:
    Answer m_answer;
    std::vector<Request> m_requests;
    ScopedMessageBoxHook* m_pPrevious;
};
