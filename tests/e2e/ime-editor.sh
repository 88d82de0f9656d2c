#!/usr/bin/env bash
# The editor's entry boxes through an input method: Enter commits a
# composition and stays in the box, Escape cancels one and leaves the editor
# open; the entries saved are the committed texts.
source "$(dirname "$0")/e2e.sh"
e2e_begin ime

e2e_start_tq7
e2e_window "TQ7"
e2e_key ctrl+n
e2e_window "no title - TQ7 [edit]"
e2e_type water && e2e_key Return
e2e_ime_kana
e2e_type ne
e2e_key Escape
e2e_type mizu
e2e_key space
e2e_key Return
e2e_expect_eq "caption after Escape and Enter in a composition" "$(e2e_caption)" "no title - TQ7 [edit]"
e2e_shot committed
e2e_key Return
e2e_ime_off  # Latin letters for the file name

e2e_editor_save_as_and_exit words.tq7
e2e_close_by_wm
e2e_expect_exit "$TQ7_PID" 0
e2e_expect_eq "saved items" "$("$TQ7DECK" export words.tq7 | cut -f1,2)" "$(printf 'water\t水')"
e2e_pass
