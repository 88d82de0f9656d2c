#!/usr/bin/python3
"""Answers the Wayland harness's questions about sway's windows, from the
layout tree (`swaymsg -t get_tree`) on standard input:
  find CAPTION     the ids of the mapped windows whose title is CAPTION
  geometry ID      "X Y W H" of the window's client area on the screen
  title ID         its title
  focused          the id of the window with the keyboard focus
Exits 1 when there is no such window."""
import json
import sys


def views(node):
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        if child.get("pid") is not None:
            yield child
        yield from views(child)


def by_id(tree, wanted):
    return next((v for v in views(tree) if str(v["id"]) == wanted), None)


def main(args):
    tree = json.load(sys.stdin)
    if args[0] == "find":
        ids = [str(v["id"]) for v in views(tree) if v.get("name") == args[1] and v.get("visible")]
        print("\n".join(ids))
        return 0 if ids else 1
    if args[0] == "focused":
        view = next((v for v in views(tree) if v.get("focused")), None)
        return print(view["id"]) if view else 1
    view = by_id(tree, args[1])
    if view is None:
        return 1
    if args[0] == "title":
        print(view.get("name") or "")
    else:
        r, w = view["rect"], view["window_rect"]
        print(r["x"] + w["x"], r["y"] + w["y"], w["width"], w["height"])
    return 0


sys.exit(main(sys.argv[1:]))
