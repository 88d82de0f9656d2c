#!/usr/bin/env bash
# An answer typed through an input method (ibus with Anthy): while a
# composition is open, Escape cancels it and leaves the deck open, and Enter
# commits it without checking the page; the candidate window opens at the
# answer box's caret. The committed 日本語 is checked right (a circle).
source "$(dirname "$0")/e2e.sh"
e2e_begin ime

e2e_deck deck.tq7 English 日本語 <<'TSV'
Japanese	日本語
TSV
e2e_start_tq7 deck.tq7
e2e_window "deck.tq7 - TQ7"
e2e_key ctrl+u
e2e_expect_bitmap IDB_ACTION_CHECK 0 207
e2e_ime_kana

e2e_type ne
e2e_shot composing
e2e_key Escape
e2e_type nihongo
e2e_expect_ime_caret 430 40 700 80
e2e_key space
e2e_shot converted
e2e_key Return
e2e_expect_eq "caption after Escape and Enter in a composition" "$(e2e_caption)" "deck.tq7 - TQ7"
e2e_expect_bitmap IDB_ACTION_CHECK 0 207
e2e_key Return
e2e_expect_bitmap IDB_MARK_CIRCLE 59 51
e2e_close_by_wm
e2e_expect_exit "$TQ7_PID" 0
e2e_pass
