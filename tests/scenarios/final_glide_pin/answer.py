#!/usr/bin/python3
"""Adds the pilot's answers to the replay script kv42igc made: HELP on the
altimeter and home offer at the field before take-off, HELP on the
"Inside Start Cylinder" notice after take-off, ENTER on the start question
when the glider leaves the start cylinder and on the notice that follows,
HELP on the question near the turnpoint (the notifier records it) and on
the notice of the recorded turnpoint, and HELP on the question of the
dead-reckoning wind that follows (the wind set is kept)."""
import sys
answers = {2: ["! the pilot declines the altimeter and home offer at the field", "B U H"],
           46: ["! the pilot dismisses the start-cylinder notice", "B U H"],
           325: ["! and takes the start when asked", "B U E"],
           327: ["! and closes the notice of the recorded start", "B U E"],
           348: ["! the turnpoint notifier will record the turnpoint: no need to confirm", "B U H"],
           461: ["! the pilot reads the notice of the recorded turnpoint", "B U H"],
           463: ["! and keeps the wind set so far", "B U H"]}
HOME_OFFER_SECOND = 2
out, seconds = [], 0
for line in open("flight.tst").read().splitlines():
    if seconds == HOME_OFFER_SECOND and line == "I V 0.00":
        line = "B U H  ! the pilot declines the altimeter and home offer at the field (the vario is still 0)"
    out.append(line)
    if line == "T 1":
        seconds += 1
        out.extend(answers.get(seconds, []))
open("flight.tst", "w").write("\n".join(out) + "\n")
