#!/usr/bin/python3
"""Adds the pilot's answers to the replay script kv42igc made of flight.igc:
HELP on the altimeter and home offer at the field, HELP on the "Inside Start
Cylinder" notice, ENTER on the start question when the glider leaves the
start cylinder and on the notice of the recorded start, ENTER on each "AAT
Area Entered" question (the pilot turns there: the target moves to the
glider) and HELP on the question of the dead-reckoning wind that follows."""
answers = {2: ["! the pilot declines the altimeter and home offer at the field", "B U H"],
           62: ["! the pilot dismisses the start-cylinder notice", "B U H"],
           151: ["! and takes the start when asked", "B U E"],
           153: ["! and closes the notice of the recorded start", "B U E"],
           416: ["! near the target the area notifier will tell: the pilot ignores the turnpoint question", "B U H"],
           548: ["! and keeps the wind set so far", "B U H"],
           942: ["! and the turnpoint question near East's target", "B U H"],
           953: ["! inside East's cylinder the pilot turns again", "B U E"],
           955: ["! and keeps the wind set so far", "B U H"]}
# At the end of a second, once its fix is read: the dead-reckoning wind
# wants the turn on the second of a fix.
at_end = {546: ["! inside the northern sector the pilot turns here", "B U E"]}
out, seconds = [], 0
for line in open("flight.tst").read().splitlines():
    if line == "T 1":
        out.extend(at_end.get(seconds, []))
    out.append(line)
    if line == "T 1":
        seconds += 1
        out.extend(answers.get(seconds, []))
open("flight.tst", "w").write("\n".join(out) + "\n")
