# Writes traffic.nmea and script.tst of this scenario (run it here, then
# rebaseline). Every command of the script runs one cycle, and each cycle
# reads 60 bytes of the file; each recorded second is padded so that its
# bytes are all read by the commands written for it: first the time step,
# then cycles without time until its sentences are in, then its own checks.
import sys
def cs(body):
    s = 0
    for c in body: s ^= ord(c)
    return "$%s*%02X\r\n" % (body, s)

header = """! FLARM on the GPS stream: the aircraft it reports fill the targets page, an
! urgent alarm brings up the collision page with the error beep until the
! alarm ends, the protocol request goes out until FLARM confirms it, the
! firmware is reported, and aircraft silent for more than 5 s are dropped.
! Each command reads 60 bytes of traffic.nmea; every recorded second in it is
! padded to the reads of the commands that follow its time step.
: option_enable_FLARM_targets_page 1
: option_enable_FLARM_warning_page 1
P FLARM_targets_page
"""
blocks = [
  ("G F traffic.nmea",
   ["GPRMC,120000,A,4930.000,N,00800.000,E,50.0,90.0,150626,,,A",
    "PFLAU,2,1,2,1,0,,0,,,",
    "PFLAA,0,800,-300,120,2,3D26E6,45,0,30,2.4,1",
    "PFLAA,0,-1500,2200,-80,2,DD8F12!CALL,200,0,28,-0.7,1"],
   ["= FLARM_TargetDist", "= FLARM_TargetAbove", "= FLARM_TargetVario",
    "! 12:00:01 a third aircraft, far away; the third selected"]),
  ("T 1",
   ["GPRMC,120001,A,4930.000,N,00800.041,E,50.0,90.0,150626,,,A",
    "PFLAU,3,1,2,1,0,,0,,,",
    "PFLAA,0,790,-280,118,2,3D26E6,45,20,30,2.6,1",
    "PFLAA,0,-1490,2180,-80,2,DD8F12!CALL,200,0,28,-0.7,1",
    "PFLAA,0,3000,3000,400,2,4B191B,90,0,35,1.1,1"],
   [": FLARM_TargetSelect 3", "= FLARM_TargetDist", "= FLARM_TargetAbove", "D S",
    "! 12:00:02 alarm level 2 from 40 degrees left, 60 m above at 700 m"]),
  ("T 1",
   ["GPRMC,120002,A,4930.000,N,00800.082,E,50.0,90.0,150626,,,A",
    "PFLAU,3,1,2,1,2,-40,2,60,700,3D26E6",
    "PFLAA,2,600,-500,60,2,3D26E6,45,20,30,2.6,1"],
   ["D S", "! 12:00:03 no more threat; FLARM confirms the protocol and tells its firmware"]),
  ("T 1",
   ["GPRMC,120003,A,4930.000,N,00800.123,E,50.0,90.0,150626,,,A",
    "PFLAU,3,1,2,1,0,,0,,,",
    "PFLAC,A,NMEAOUT,91",
    "PFLAV,A,1.00,7.22,"],
   ["D S", "B U E",
    "! 12:00:09 only the first aircraft is heard: the two others are dropped"]),
  ("T 6",
   ["GPRMC,120009,A,4930.000,N,00800.369,E,50.0,90.0,150626,,,A",
    "PFLAA,0,1200,-900,40,2,3D26E6,45,0,30,-0.4,1",
    "PFLAU,1,1,2,1,0,,0,,,"],
   ["= FLARM_TargetSelect", "= FLARM_TargetID", "= FLARM_TargetDist", "G X"]),
]
data = ""
script = header
for step, bodies, checks in blocks:
    text = "".join(cs(b) for b in bodies)
    reads = (len(text) + 59) // 60
    commands = [step] + ["T 0"] * (reads - 1) + checks
    pad = len(commands) * 60 - len(text)
    text += " " * (pad - 2) + "\r\n"
    data += text
    script += "\n".join(commands) + "\n"
open("traffic.nmea", "w", newline="").write(data)
open("script.tst", "w").write(script)
