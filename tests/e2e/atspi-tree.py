#!/usr/bin/python3
"""The accessibility tree of one program, read over AT-SPI as a screen
reader reads it.

    atspi-tree.py PID tree               every object: ROLE|NAME|STATES, indented by depth
    atspi-tree.py PID press NAME [ACTION]  runs an action (the first offered) of
                                           the first object so named
    atspi-tree.py PID events SECONDS     the program's focus, selection and name
                                         events as EVENT|ROLE|NAME, one a line,
                                         after a line "listening"
"""
import sys

import pyatspi
from gi.repository import GLib

SHOWN_STATES = [
    ("checked", pyatspi.STATE_CHECKED),
    ("pressed", pyatspi.STATE_PRESSED),
    ("selected", pyatspi.STATE_SELECTED),
    ("invisible", None),
    ("disabled", None),
]


def program(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def states(node):
    s = node.getState()
    shown = [name for name, state in SHOWN_STATES if state is not None and s.contains(state)]
    if not s.contains(pyatspi.STATE_VISIBLE):
        shown.append("invisible")
    if not s.contains(pyatspi.STATE_ENABLED):
        shown.append("disabled")
    return ",".join(shown)


def walk(node, depth=0):
    yield depth, node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child, depth + 1)


def print_tree(app):
    for depth, node in walk(app):
        print("%s%s|%s|%s" % ("  " * depth, node.getRoleName(), node.name, states(node)))


def press(app, name, action_name):
    for _, node in walk(app):
        if node.name != name or node.getRoleName() in ("frame", "dialog", "application"):
            continue
        action = node.queryAction()
        names = [action.getName(i) for i in range(action.nActions)]
        index = names.index(action_name) if action_name else 0
        return action.doAction(index)
    return False


LISTENED = (
    "object:state-changed:focused",
    "object:state-changed:selected",
    "object:state-changed:checked",
    "object:property-change:accessible-name",
)


def listen(pid, seconds):
    def on_event(event):
        try:
            if event.source.get_process_id() == pid:
                print("%s|%s|%s" % (event.type, event.source.getRoleName(), event.source.name), flush=True)
        except Exception:  # an object gone before it was read
            pass

    pyatspi.Registry.registerEventListener(on_event, *LISTENED)
    GLib.timeout_add(int(seconds * 1000), pyatspi.Registry.stop)
    print("listening", flush=True)
    pyatspi.Registry.start()


def main():
    pid, command = int(sys.argv[1]), sys.argv[2]
    app = program(pid)
    if app is None:
        print("no program with pid %d on the accessibility bus" % pid, file=sys.stderr)
        return 1
    if command == "tree":
        print_tree(app)
        return 0
    if command == "events":
        listen(pid, float(sys.argv[3]))
        return 0
    if command == "press":
        return 0 if press(app, sys.argv[3], sys.argv[4] if len(sys.argv) > 4 else None) else 1
    print("unknown command " + command, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main())
