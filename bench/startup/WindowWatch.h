#pragma once

#include <xcb/xcb.h>

#include <string>

// Watches the top-level windows of an X display as a window manager would:
// it sees each window mapped, pings it, and hears the answer, which a client
// gives only from a running event loop.
class WindowWatch {
public:
    explicit WindowWatch(const std::string& display);
    ~WindowWatch();
    WindowWatch(const WindowWatch&) = delete;
    WindowWatch& operator=(const WindowWatch&) = delete;

    bool Connected() const { return m_conn != nullptr; }
    // Waits until a window of process `pid` is mapped and answers a ping;
    // false after `timeoutMs`.
    bool WaitForAnswer(int pid, int timeoutMs);

private:
    xcb_generic_event_t* NextEvent(int timeoutMs);
    xcb_atom_t Atom(const char* name);
    int WindowPid(xcb_window_t window);
    void Ping(xcb_window_t window);

    xcb_connection_t* m_conn = nullptr;
    xcb_window_t m_root = 0;
    xcb_atom_t m_protocols = 0;
    xcb_atom_t m_ping = 0;
    xcb_atom_t m_pid = 0;
};
