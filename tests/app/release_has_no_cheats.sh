#!/bin/bash
# The released game ($1) holds none of the developer tools, all of which the developer build ($2) does.
set -u
for mark in mod_cheater ted_cheater_execute CheIOS_Cheater BotLog; do
  grep -qaF "$mark" "$2" || { echo "$2 lacks $mark, so this test proves nothing"; exit 1; }
  ! grep -qaF "$mark" "$1" || { echo "$1 contains $mark"; exit 1; }
done
! "$1" --help | grep -qF -- --editor || { echo "$1 offers the editor mode"; exit 1; }
