/*
 * A test dialog that records the messages and notifications reaching it. RunWith queues a body
 * with PlatformTesting::RunLater and then enters DoModal; the queued callback clears the mouse
 * record, runs the body and ends the dialog with IDOK. OnInitDialog creates three edit controls,
 * and each overridden handler appends to a public vector that the test reads after RunWith
 * returns. The m_onInit, m_swallow and m_onTimer hooks let a test steer the dialog and must be set
 * before RunWith.
 */
#pragma once

#include "platform/Dialog.h"
#include "platform/Edit.h"
#include "platform/PlatformTesting.h"

#include <functional>
#include <string>
#include <vector>

// A dialog that records what reaches it and runs a test body inside its
// modal loop.
class TestDialog : public CDialog {
public:
    TestDialog() { SetClientSize(300, 200); }

    // Runs `body` once the window shows, then ends the dialog. The pointer
    // the window found on showing is not the body's: its moves are dropped.
    int RunWith(std::function<void()> body)
    {
        // The lambda captures this and a copy of body. It is queued before DoModal is entered,
        // which blocks here, so the dialog outlives it.
        PlatformTesting::RunLater(0, [this, body] {
            // Mouse entries recorded before the body runs are discarded, so m_mouse holds only
            // what the body caused.
            m_mouse.clear();
            body();
            EndDialog(IDOK);
        });
        return DoModal();
    }

    bool OnInitDialog() override
    {
        // Each edit gets its own id, and OnEditChange and OnEditSetFocus record these ids, so
        // tests tell the three apart by them.
        m_edit.Create(this, 1015, ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN);
        m_edit.MoveWindow(10, 10, 120, 60);
        m_number.Create(this, 1014, ES_NUMBER | ES_RIGHT);
        m_number.MoveWindow(10, 100, 47, 12);
        m_heading.Create(this, 1006, ES_LEFT);
        m_heading.MoveWindow(10, 130, 200, 14);
        // Runs after all three edits exist and are placed, so the hook can use them.
        if (m_onInit)
            m_onInit();
        return true;
    }
    bool PreTranslateMessage(MSG* pMsg) override
    {
        // Every message offered here is recorded, and recording happens before the swallow hook
        // can stop it.
        m_keys.push_back(*pMsg);
        // With no hook this returns false. Otherwise it returns true only when the hook returns
        // true.
        return m_swallow && m_swallow(*pMsg);
    }
    void OnEditChange(int nID) override { m_changes.push_back(nID); }
    void OnEditSetFocus(int nID) override { m_focuses.push_back(nID); }
    void OnTimer(int nID) override
    {
        m_timers.push_back(nID);
        // The id is recorded before the hook runs, so the hook already sees its own timer in
        // m_timers.
        if (m_onTimer)
            m_onTimer(nID);
    }
    void OnDropFiles(const std::vector<std::string>& files) override { m_drops.push_back(files); }
    void OnSysCommand(unsigned nID) override { m_sysCommands.push_back(nID); }
    void OnCommand(unsigned nID) override { m_commands.push_back(nID); }
    // Both accessible handlers share one vector, so an action's region id and a set value
    // interleave in call order.
    void OnAccessibleAction(int nID, bool) override { m_accessible.push_back(nID); }
    void OnAccessibleValue(int, int nValue) override { m_accessible.push_back(nValue); }
    void OnLButtonDown(unsigned, CPoint pt) override { m_mouse.push_back("down " + Text(pt)); }
    void OnMouseMove(unsigned, CPoint pt) override { m_mouse.push_back("move " + Text(pt)); }
    void OnCancel() override
    {
        ++m_nCancels;
        CDialog::OnCancel();
    }

    CEdit m_edit;
    CEdit m_number;
    CEdit m_heading;
    std::function<void()> m_onInit;
    std::function<bool(const MSG&)> m_swallow;
    std::function<void(int)> m_onTimer;
    std::vector<MSG> m_keys;
    std::vector<int> m_changes;
    std::vector<int> m_focuses;
    std::vector<int> m_timers;
    std::vector<std::vector<std::string>> m_drops;
    std::vector<unsigned> m_sysCommands;
    std::vector<unsigned> m_commands;
    std::vector<std::string> m_mouse;
    std::vector<int> m_accessible;  // region ids acted on, values set
    int m_nCancels = 0;

private:
    // Formats a point as "x,y": (15, 5) gives "15,5", so a mouse entry reads "move 15,5".
    static std::string Text(CPoint pt) { return std::to_string(pt.x) + "," + std::to_string(pt.y); }
};
