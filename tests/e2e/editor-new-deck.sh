#!/usr/bin/env bash
# Ctrl+N opens the editor on a new deck; items typed (English and Japanese),
# Ctrl+S saves it under a new name through the real file dialog; Esc leaves
# the editor and the main window drills the new deck.
source "$(dirname "$0")/e2e.sh"
e2e_begin

e2e_start_tq7
e2e_window "TQ7"
e2e_key ctrl+n
e2e_window "no title - TQ7 [edit]"
e2e_geometry
e2e_expect_eq "editor client size" "${CLIENT_W}x$CLIENT_H" 775x352
for pair in "apple りんご" "book 本" "cat 猫" "dog 犬"; do
  e2e_type "${pair% *}" && e2e_key Return
  e2e_type "${pair#* }" && e2e_key Return
done
e2e_shot typed

e2e_editor_save_as_and_exit words.tq7
e2e_key Return
e2e_close_by_wm
e2e_expect_exit "$TQ7_PID" 0

printf 'apple\tりんご\t\t\t0\nbook\t本\t\t\t0\ncat\t猫\t\t\t0\ndog\t犬\t\t\t0\n' >expected.tsv
"$TQ7DECK" export words.tq7 | cmp -s - expected.tsv || e2e_fail "the saved items differ from the typed ones"
e2e_expect_eq "position" "$(e2e_info words.tq7 m_main.nPos)" 4
e2e_pass
