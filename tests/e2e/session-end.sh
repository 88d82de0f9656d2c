#!/usr/bin/env bash
# The end of the session (SIGTERM, as a logoff sends it) writes the drill
# state back like closing does, and the program ends without asking.
source "$(dirname "$0")/e2e.sh"
e2e_begin

e2e_deck deck.tq7 English 日本語 <<'TSV'
apple	りんご
book	本
TSV
touch -d '2001-01-01 00:00 UTC' deck.tq7
e2e_start_tq7 deck.tq7
e2e_window "deck.tq7 - TQ7"
kill -TERM "$TQ7_PID"
e2e_expect_exit "$TQ7_PID" 0
(($(stat -c %Y deck.tq7) > $(date -d '2001-01-02' +%s))) || e2e_fail "the session's end did not write the deck"
e2e_expect_eq "check" "$("$TQ7DECK" check deck.tq7)" ok
e2e_pass
