#pragma once

#include "platform/Dialog.h"

// The About box: the program's icon and version; OK, Enter and Escape close it.
class CAboutDlg : public CDialog {
public:
    CAboutDlg();
    bool OnInitDialog() override;
};
