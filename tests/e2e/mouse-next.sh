#!/usr/bin/env bash
# NEXT acts on release over NEXT only: pressed and released elsewhere it does
# nothing; pressed, moved off and back, released on it, it steps one page.
source "$(dirname "$0")/e2e.sh"
e2e_begin

e2e_numbered_deck deck.tq7 9
e2e_start_tq7 deck.tq7
e2e_window "deck.tq7 - TQ7"

next_x=88 next_y=7
e2e_press $next_x $next_y
e2e_move 300 100
e2e_release 300 100
e2e_park

e2e_press $next_x $next_y
e2e_move 300 100
e2e_move $next_x $next_y
e2e_release $next_x $next_y
e2e_park

e2e_close_by_wm
e2e_expect_exit "$TQ7_PID" 0
e2e_expect_eq "position" "$(e2e_info deck.tq7 m_main.nPos)" 4
e2e_pass
