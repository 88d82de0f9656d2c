#pragma once

#include <string>

// A private headless sway for the Wayland start-up figures: it watches the
// compositor's window events and sees each window of a process appear,
// which sway reports once the window has shown its first frame, drawn from
// the client's running event loop. sway refuses to run as root: as root it
// runs as the unprivileged user tq7e2e (made on first use, as the
// end-to-end tests make it).
class SwayWatch {
public:
    SwayWatch();
    ~SwayWatch();
    SwayWatch(const SwayWatch&) = delete;
    SwayWatch& operator=(const SwayWatch&) = delete;

    bool Running() const { return m_ipc >= 0; }
    // What a client needs to reach it: an absolute socket path.
    const std::string& WaylandDisplay() const { return m_display; }
    // Waits until a window of process `pid` appears; false after `timeoutMs`.
    bool WaitForWindow(int pid, int timeoutMs);

private:
    bool Start();
    bool Subscribe();
    bool ReadMessage(std::string& payload, int timeoutMs);

    std::string m_dir;
    std::string m_display;
    int m_sway = -1;
    int m_ipc = -1;
};
