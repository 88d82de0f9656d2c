# The Wayland side of the harness, sourced by e2e.sh: the program as a
# native Wayland client of a private headless sway, windows found in sway's
# layout tree, the pointer and the keyboard virtual devices of our own
# (tq7_e2e_input), screen dumps with grim. sway refuses to run as root: as
# root the harness runs it as the unprivileged user tq7e2e, made on first
# use; the program and the tools stay the caller's and reach sway through
# absolute socket paths.

E2E_DUMP=ppm
E2E_SCREEN=1024x768
E2E_SWAY_USER=tq7e2e
INPUT_TOOL=$E2E_BUILD/tests/e2e/input/tq7_e2e_input
SWAY_TREE=$E2E_SRC/sway-tree.py

e2e_platform_missing() {
  e2e_missing_commands sway swaymsg grim python3
  [[ $(id -u) -ne 0 ]] || e2e_missing_commands setpriv useradd
  [[ -x $INPUT_TOOL ]] || echo "the built tq7_e2e_input (libwayland-dev)"
  compgen -G '/usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so' >/dev/null || echo qt6-wayland
}

e2e_platform_env() { export QT_QPA_PLATFORM=wayland; }

# Where sway shows its output: nowhere (headless), or, to watch a scenario,
# in a window on the caller's own Wayland or X desktop (E2E_SWAY_BACKEND=
# wayland or x11), found now, before the scenario sets its own runtime folder.
case ${E2E_SWAY_BACKEND:-headless} in
  wayland)
    E2E_SWAY_BACKEND_ENV=(WLR_BACKENDS=wayland WAYLAND_DISPLAY="${XDG_RUNTIME_DIR:-}/${WAYLAND_DISPLAY:-wayland-0}")
    [[ ${WAYLAND_DISPLAY:-} != /* ]] || E2E_SWAY_BACKEND_ENV[1]=WAYLAND_DISPLAY=$WAYLAND_DISPLAY
    ;;
  x11) E2E_SWAY_BACKEND_ENV=(WLR_BACKENDS=x11 DISPLAY="${DISPLAY:-:0}") ;;
  *) E2E_SWAY_BACKEND_ENV=(WLR_BACKENDS=headless) ;;
esac

e2e_platform_cleanup() {
  [[ -z ${E2E_SWAY_DIR:-} ]] || rm -rf "$E2E_SWAY_DIR"
}

# The user sway runs as: the caller, or (for root) tq7e2e, made here once;
# scenarios that start together make it under a lock.
e2e_sway_user() {
  if [[ $(id -u) -ne 0 ]]; then
    id -un
    return
  fi
  (
    flock 9
    id "$E2E_SWAY_USER" >/dev/null 2>&1 ||
      useradd --system --no-create-home --home-dir /nonexistent --shell /usr/sbin/nologin "$E2E_SWAY_USER"
  ) 9>/tmp/tq7-e2e-user.lock >&2 || e2e_fail "cannot make the user $E2E_SWAY_USER for sway"
  echo "$E2E_SWAY_USER"
}

e2e_start_display() {
  local user
  user=$(e2e_sway_user)
  E2E_SWAY_DIR=$(mktemp -d /tmp/tq7-e2e-sway.XXXXXX) || e2e_fail "no folder for sway"
  chown "$user" "$E2E_SWAY_DIR" && chmod 700 "$E2E_SWAY_DIR"
  local cursors=
  if [[ ${E2E_SWAY_BACKEND:-headless} == headless ]]; then
    e2e_invisible_cursors "$E2E_SWAY_DIR/icons"
    cursors="seat seat0 xcursor_theme $XCURSOR_THEME $XCURSOR_SIZE"
  fi
  # Windows float, as on a stacking desktop; the focus follows clicks, not
  # the pointer, and never moves the pointer.
  cat >"$E2E_SWAY_DIR/config" <<CONFIG
output * resolution $E2E_SCREEN position 0 0
$cursors
xwayland disable
default_border normal
default_floating_border normal
for_window [app_id=".*"] floating enable
focus_follows_mouse no
mouse_warping none
CONFIG
  local run=()
  [[ $(id -u) -ne 0 ]] || run=(setpriv --reuid="$user" --regid="$user" --clear-groups)
  "${run[@]}" env -i PATH=/usr/bin:/bin XDG_RUNTIME_DIR="$E2E_SWAY_DIR" XCURSOR_PATH="${XCURSOR_PATH:-}" \
    WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman "${E2E_SWAY_BACKEND_ENV[@]}" sway -c "$E2E_SWAY_DIR/config" \
    >"$E2E_OUT/sway.log" 2>&1 &
  E2E_SERVER_PID=$!
  E2E_PIDS+=($!)
  e2e_wait_for 10 e2e_sway_ready || e2e_fail "sway did not start (sway.log)"
  export WAYLAND_DISPLAY=$E2E_SWAY_DIR/wayland-1
  SWAYSOCK=$(compgen -G "$E2E_SWAY_DIR/sway-ipc.*.sock")
  export SWAYSOCK
  e2e_start_input
  e2e_park
}

# The headless compositor draws the pointer into the picture that grim
# takes, over whatever the scenario compares: its cursors, sway's and the
# program's, are one transparent pixel.
e2e_invisible_cursors() {  # FOLDER
  local theme=$1/tq7-invisible/cursors name
  mkdir -p "$theme"
  # An Xcursor file, little-endian words: the header, one table entry, one
  # image of nominal size 24 (1 x 1, hot spot 0 0, no delay, clear).
  local words="58637572 10000000 00000100 01000000 0200fdff 18000000 1c000000 24000000 0200fdff 18000000 01000000 01000000 01000000 00000000 00000000 00000000 00000000" word
  for word in $words; do
    printf "\\x${word:0:2}\\x${word:2:2}\\x${word:4:2}\\x${word:6:2}"
  done >"$theme/default"
  for name in left_ptr arrow top_left_arrow left_arrow xterm text ibeam pointer hand2 pointing_hand \
    openhand closedhand grabbing watch wait progress left_ptr_watch not-allowed forbidden crossed_circle \
    size_hor_cursor size_ver_cursor ew-resize ns-resize sb_h_double_arrow sb_v_double_arrow; do
    ln -s default "$theme/$name"
  done
  chmod -R a+rX "$1"
  export XCURSOR_PATH=$1 XCURSOR_THEME=tq7-invisible XCURSOR_SIZE=24
}

e2e_sway_ready() {
  [[ -S $E2E_SWAY_DIR/wayland-1 ]] && compgen -G "$E2E_SWAY_DIR/sway-ipc.*.sock" >/dev/null &&
    SWAYSOCK=$(compgen -G "$E2E_SWAY_DIR/sway-ipc.*.sock") swaymsg -t get_version
}

# One virtual pointer and one virtual keyboard for the whole scenario: with
# them the seat has a pointer, windows see it enter and leave, and the
# focused window keeps the keyboard (and an input method its composition)
# from one key to the next. A tool that makes a keyboard for each call
# (wtype) takes it away at the end of the call, which commits a composition.
e2e_start_input() {
  coproc E2E_INPUT { "$INPUT_TOOL" "$E2E_SCREEN" 2>>"$E2E_OUT/input.log"; }
  E2E_PIDS+=($E2E_INPUT_PID)
}

e2e_input() {  # COMMAND: sent, and its answer awaited
  local answer
  E2E_UNSETTLED=1
  echo "$1" >&"${E2E_INPUT[1]}" && read -r -t 5 answer <&"${E2E_INPUT[0]}" && [[ $answer == ok ]] ||
    e2e_fail "the virtual devices did not take \"$1\" ($(cat "$E2E_OUT/input.log"))"
}

e2e_pointer_to() { e2e_input "move $1 $2"; }  # X Y

e2e_button() { e2e_input "$1 $2"; }  # down|up BUTTON

e2e_tree() { swaymsg -r -t get_tree | "$SWAY_TREE" "$@"; }

e2e_focus_name() { e2e_tree title "$(e2e_tree focused)" 2>&1; }

e2e_find_window() { e2e_tree find "$1"; }  # CAPTION

e2e_activate() { swaymsg "[con_id=$1] focus" >/dev/null 2>&1; }

e2e_unmapped() { ! e2e_tree title "$1" >/dev/null; }

e2e_is_active() { [[ $(e2e_tree focused) == "$1" ]]; }

# Sets CLIENT_X, CLIENT_Y (the client area's screen position), CLIENT_W, CLIENT_H.
e2e_geometry() {
  local rect
  rect=$(e2e_tree geometry "${1:-$WIN}") || e2e_fail "window ${1:-$WIN} is gone"
  read -r CLIENT_X CLIENT_Y CLIENT_W CLIENT_H <<<"$rect"
}

e2e_caption() { e2e_tree title "${1:-$WIN}"; }

# Closes window WIN as the compositor's close does (the window's close
# request, as sway's kill binding sends it). Qt 6.4 acts on a close as it
# arrives, ahead of input still queued in the program, which the close then
# drops: input whose result no check has seen yet is waited for first.
e2e_close_by_wm() {
  [[ -z ${E2E_UNSETTLED:-} ]] || e2e_settle
  swaymsg "[con_id=$WIN] kill" >/dev/null
}

# The main window has handled every input sent so far: it lights PREV under
# a pointer sent after them and puts it out again.
e2e_settle() {
  e2e_move 30 7
  e2e_expect_bitmap IDB_PREV_HOVER 14 0
  e2e_park
  e2e_expect_bitmap IDB_PREV 14 0
}

# Keys by X names (Return, BackSpace, ctrl+n, alt+F4) to the focused window.
e2e_key() {
  local combo names i
  for combo in "$@"; do
    IFS=+ read -r -a names <<<"$combo"
    for ((i = 0; i < ${#names[@]}; i++)); do
      case ${names[i]} in
        ctrl) names[i]=Control_L ;;
        alt) names[i]=Alt_L ;;
        shift) names[i]=Shift_L ;;
        super) names[i]=Super_L ;;
      esac
      e2e_input "keydown ${names[i]}"
    done
    for ((i = ${#names[@]} - 1; i >= 0; i--)); do
      e2e_input "keyup ${names[i]}"
    done
    sleep 0.04
  done
  e2e_pause
}

# UTF-8 text typed key by key: letters and digits by their own keys, every
# other character by a key that types it.
e2e_type() {
  local i c name
  for ((i = 0; i < ${#1}; i++)); do
    c=${1:i:1}
    if [[ $c == [[:alnum:]] && $c == [[:ascii:]] ]]; then name=$c; else name=$(printf 'U%04X' "'$c"); fi
    e2e_input "keydown $name"
    e2e_input "keyup $name"
    sleep 0.04
  done
  e2e_pause
}

e2e_dump_screen() { grim -t ppm "$1"; }  # FILE
