#!/usr/bin/python3
"""Stands in for ibus's panel in the input-method scenarios and writes down,
one line each, where the program says its caret is, as the panel would
place the candidate window there:
  cursor X Y W H    a screen rectangle (X11)
  relative X Y W H  a rectangle in the window's own coordinates (Wayland,
                    where a client knows no screen position)
  candidates N      the candidate list shown with N entries (0: hidden)
Run with ibus-daemon --panel=disable, on ibus's bus; writes to standard
output until ibus goes."""
import sys

import gi

gi.require_version("IBus", "1.0")
from gi.repository import GLib, IBus  # noqa: E402


class Panel(IBus.PanelService):
    def do_set_cursor_location(self, x, y, w, h):
        note("cursor", x, y, w, h)

    def do_set_cursor_location_relative(self, x, y, w, h):
        note("relative", x, y, w, h)

    def do_update_lookup_table(self, table, visible):
        note("candidates", table.get_number_of_candidates() if visible else 0)

    def do_hide_lookup_table(self):
        note("candidates", 0)


def note(*fields):
    print(*fields, flush=True)


def main():
    IBus.init()
    bus = IBus.Bus()
    if not bus.is_connected():
        sys.exit("ime-panel: no ibus")
    loop = GLib.MainLoop()
    bus.connect("disconnected", lambda _bus: loop.quit())
    panel = Panel(connection=bus.get_connection(), object_path=IBus.PATH_PANEL)
    bus.request_name(IBus.SERVICE_PANEL, IBus.BusNameFlag.REPLACE_EXISTING)
    note("ready")
    loop.run()
    del panel


main()
