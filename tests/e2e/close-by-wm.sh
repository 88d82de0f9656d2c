#!/usr/bin/env bash
# Closing the window through the window manager (Alt+F4 in openbox) writes
# the drill state back into the deck and leaves every item as it was.
source "$(dirname "$0")/e2e.sh"
e2e_begin

e2e_deck deck.tq7 English 日本語 <<'TSV'
apple	りんご
book	本
TSV
"$TQ7DECK" export deck.tq7 -o items-before.tsv
touch -d '2001-01-01 00:00 UTC' deck.tq7
e2e_start_tq7 deck.tq7
e2e_window "deck.tq7 - TQ7"
e2e_key alt+F4
e2e_expect_exit "$TQ7_PID" 0

(($(stat -c %Y deck.tq7) > $(date -d '2001-01-02' +%s))) || e2e_fail "closing did not write the deck"
e2e_expect_eq "check" "$("$TQ7DECK" check deck.tq7)" ok
"$TQ7DECK" export deck.tq7 | cmp -s - items-before.tsv || e2e_fail "the items changed"
e2e_pass
