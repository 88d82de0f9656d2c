#pragma once

#include <functional>
#include <string>
#include <vector>

class CWnd;

enum : unsigned {
    MF_STRING = 0x0000,
    MF_GRAYED = 0x0001,
    MF_CHECKED = 0x0008,
    MF_POPUP = 0x0010,
    MF_SEPARATOR = 0x0800,
};

enum : unsigned {
    TPM_LEFTALIGN = 0x0000,
    TPM_RIGHTBUTTON = 0x0002,
    TPM_RETURNCMD = 0x0100,
};

// A popup menu built on the spot: string items with command ids, separators
// and submenus.
class CMenu {
public:
    struct Item {
        unsigned nFlags = MF_STRING;
        unsigned nID = 0;
        std::string strText;
        const CMenu* pSubMenu = nullptr;
    };

    bool CreatePopupMenu();
    void AppendMenu(unsigned nFlags, unsigned nIDNewItem = 0, const std::string& text = "");
    // A submenu; it must outlive the tracking.
    void AppendMenu(unsigned nFlags, const CMenu* pPopup, const std::string& text);
    const std::vector<Item>& Items() const { return m_items; }
    int GetMenuItemCount() const { return static_cast<int>(m_items.size()); }

    // Shows the menu at a screen point and waits for a choice. With
    // TPM_RETURNCMD the chosen id comes back (0 when dismissed); otherwise
    // the choice goes to the owner's OnCommand and the result says whether
    // there was one.
    unsigned TrackPopupMenu(unsigned nFlags, int x, int y, CWnd* pWnd) const;

private:
    std::vector<Item> m_items;
};

// While one lives, every tracked menu is answered by it instead of the user:
// it sees the menu (and where it was asked for) and returns the chosen id.
class ScopedMenuHook {
public:
    using Answer = std::function<unsigned(const CMenu& menu, int x, int y)>;
    explicit ScopedMenuHook(Answer answer);
    // Answers every menu with the same id.
    explicit ScopedMenuHook(unsigned nChoice);
    ~ScopedMenuHook();
    ScopedMenuHook(const ScopedMenuHook&) = delete;
    ScopedMenuHook& operator=(const ScopedMenuHook&) = delete;

    // Every menu asked for while the hook lived, in order, one line per item:
    // "<id> <text>" (with " [checked]" or " [grayed]"), "-" for a separator,
    // "> <text>" for a submenu followed by its own lines indented by two spaces.
    const std::vector<std::vector<std::string>>& Menus() const { return m_menus; }
    static std::vector<std::string> Outline(const CMenu& menu);

    static bool Answering(const CMenu& menu, int x, int y, unsigned& nChoice);

private:
    Answer m_answer;
    std::vector<std::vector<std::string>> m_menus;
    ScopedMenuHook* m_pPrevious;
};
