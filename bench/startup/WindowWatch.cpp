/*
 * Connects to an X display as a watcher of the root window and times when a process's top-level
 * window answers a ping. The constructor asks for structure and substructure notify events on the
 * root and interns the three atoms. WaitForAnswer drains events through NextEvent; on the first
 * map of a window whose _NET_WM_PID matches, it pings that window with Ping and waits for the
 * matching reply.
 */
#include "WindowWatch.h"

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <poll.h>

WindowWatch::WindowWatch(const std::string& display)
{
    m_conn = xcb_connect(display.c_str(), nullptr);
    // xcb_connect returns a connection object even on failure, and that object must still be
    // disconnected; a null m_conn then makes Connected false.
    if (xcb_connection_has_error(m_conn)) {
        xcb_disconnect(m_conn);
        m_conn = nullptr;
        return;
    }
    m_root = xcb_setup_roots_iterator(xcb_get_setup(m_conn)).data->root;
    // Top-level windows being mapped, and the answers to pings, which clients
    // send to the root for structure notify or substructure redirect.
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    xcb_change_window_attributes(m_conn, m_root, XCB_CW_EVENT_MASK, &mask);
    m_protocols = Atom("WM_PROTOCOLS");
    m_ping = Atom("_NET_WM_PING");
    m_pid = Atom("_NET_WM_PID");
    xcb_flush(m_conn);
}

WindowWatch::~WindowWatch()
{
    if (m_conn)
        xcb_disconnect(m_conn);
}

xcb_atom_t WindowWatch::Atom(const char* name)
{
    auto cookie = xcb_intern_atom(m_conn, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(m_conn, cookie, nullptr);
    // A failed intern gives atom 0.
    const xcb_atom_t atom = reply ? reply->atom : 0;
    std::free(reply);
    return atom;
}

int WindowWatch::WindowPid(xcb_window_t window)
{
    auto cookie = xcb_get_property(m_conn, 0, window, m_pid, XCB_ATOM_CARDINAL, 0, 1);
    xcb_get_property_reply_t* reply = xcb_get_property_reply(m_conn, cookie, nullptr);
    int pid = 0;
    // Only a single 32-bit value is taken; a window without the property gives 0, which never
    // equals a spawned pid.
    if (reply && xcb_get_property_value_length(reply) == 4)
        pid = static_cast<int>(*static_cast<std::uint32_t*>(xcb_get_property_value(reply)));
    std::free(reply);
    return pid;
}

void WindowWatch::Ping(xcb_window_t window)
{
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = m_protocols;
    event.data.data32[0] = m_ping;
    // The client echoes this message back with the window still in slot 2, which WaitForAnswer
    // compares against the pinged window.
    event.data.data32[1] = XCB_CURRENT_TIME;
    event.data.data32[2] = window;
    xcb_send_event(m_conn, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&event));
    xcb_flush(m_conn);
}

xcb_generic_event_t* WindowWatch::NextEvent(int timeoutMs)
{
    // Events xcb has already queued come first, since poll on the socket cannot see bytes xcb has
    // already read.
    if (xcb_generic_event_t* event = xcb_poll_for_event(m_conn))
        return event;
    pollfd fd{xcb_get_file_descriptor(m_conn), POLLIN, 0};
    if (poll(&fd, 1, timeoutMs) <= 0)
        return nullptr;
    return xcb_poll_for_event(m_conn);
}

bool WindowWatch::WaitForAnswer(int pid, int timeoutMs)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    xcb_window_t pinged = 0;
    while (std::chrono::steady_clock::now() < deadline) {
        // Short waits of 5 ms keep the loop checking its deadline.
        xcb_generic_event_t* event = NextEvent(5);
        if (!event)
            continue;
        // The top bit marks events sent through SendEvent, as the ping reply is; masking it lets
        // the type match.
        const int type = event->response_type & 0x7f;
        // Only the first matching map is pinged; later maps of any window are freed and skipped.
        if (type == XCB_MAP_NOTIFY && !pinged) {
            const auto window = reinterpret_cast<xcb_map_notify_event_t*>(event)->window;
            if (WindowPid(window) == pid) {
                pinged = window;
                Ping(window);
            }
        } else if (type == XCB_CLIENT_MESSAGE && pinged) {
            const auto* message = reinterpret_cast<xcb_client_message_event_t*>(event);
            const bool answer = message->data.data32[0] == m_ping && message->data.data32[2] == pinged;
            std::free(event);
            if (answer)
                return true;
            continue;
        }
        std::free(event);
    }
    return false;
}
