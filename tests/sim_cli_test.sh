#!/bin/bash
# Command-line behaviour of kv42sim: standard input as the script, the
# switches (either case, value glued on), the log file and the exit status.
#   sim_cli_test.sh KV42SIM
set -u
sim=$(realpath "$1")
source "$(dirname "$0")/cli_checks.sh"
cd "$work" || exit 2

# Standard input runs like the outermost script: one line per cycle.
printf '= time_of_day\nT\n= time_of_day\n; skipped\n' | "$sim" > out.txt 2>&1
check "stdin exit status 0" $?
has_line out.txt "; time_of_day = 2700000"; check "stdin: first value" $?
has_line out.txt "; time_of_day = 2704500"; check "stdin: T alone is 4500 ticks" $?
! grep -q "skipped" out.txt; check "stdin: ';' lines are not run" $?

# Lower-case switch letters; the log file replays what ran.
printf '! logged\n: audio_mode 4\n' > run.tst
"$sim" -frun.tst -lrun.log > out.txt 2>&1
check "-f/-l exit status 0" $?
has_line run.log ";; @ run.tst"; check "-l: the start-up '@' is a comment" $?
has_line run.log ": audio_mode 4"; check "-l: script commands are logged" $?

# A replayed log reproduces the run exactly: replaying it (with a log of its
# own) gives the same log again, and the same cycles (the clock is read
# after a failed command, a nested script, a question and the page moves).
printf '! nested\n+ audio_mode -1\n' > replay_nested.tst
cat > replay_run.tst <<'EOF_SCRIPT'
: audio_mode 4
@ replay_nested.tst
xyz
+ lift_alert 5

T 30
P 1
C 1
B U E
D S
L no_such.ndb
= time_of_day
= audio_mode
EOF_SCRIPT
"$sim" -Freplay_run.tst -Lreplay_run.log > /dev/null 2>&1
check "replay: the run" $?
"$sim" -Freplay_run.log -Lreplay_again.log > /dev/null 2>&1
check "replay: the replay" $?
sed 's/replay_run\.tst/SCRIPT/g' replay_run.log > first.txt
sed 's/replay_run\.log/SCRIPT/g' replay_again.log > second.txt
diff first.txt second.txt > /dev/null; check "replay: the replay writes the same log" $?
grep -qx "; time_of_day = 2702250" second.txt; check "replay: the time as in the run" $?
! sed '/^;; @ replay_run.tst$/q' replay_run.log | grep -qx ""; check "replay: no empty start-up line" $?

# A start-up script that cannot be opened: reported, exit status 1.
"$sim" -Fno_such.tst > out.txt 2>&1
check "-F missing script exit status 1" $(( $? == 1 ? 0 : 1 ))
has_line out.txt "& Could not open no_such.tst"; check "-F missing script message" $?

# A log file that cannot be created: reported, the run goes on, and the exit
# status says that the log asked for is missing.
printf '= audio_mode\n' | "$sim" -L/nonexistent-dir/x.log > out.txt 2>err.txt
check "-L failure exit status 1" $(( $? == 1 ? 0 : 1 ))
has_line out.txt "& Could not open log file /nonexistent-dir/x.log"; check "-L failure message" $?
has_line out.txt "; audio_mode = 9"; check "-L failure: the run goes on" $?
has_line err.txt "kv42sim: could not open log file /nonexistent-dir/x.log"; check "-L failure on stderr" $?

# The log file must not be the script: writing it would destroy the script
# and the run would read its own log for ever. The same file under another
# name (a hard link) is the same file.
printf '= time_of_day\nT 5\n' > s.tst
cp s.tst s.orig
ln s.tst s-link.tst
for log in s.tst ./s.tst s-link.tst; do
  timeout 20 "$sim" -Fs.tst "-L$log" > out.txt 2>&1
  check "log $log is the script: exit status 1" $(( $? == 1 ? 0 : 1 ))
  has_line out.txt "& Could not open log file $log: the file is the script to run"
  check "log $log is the script: message" $?
  cmp -s s.tst s.orig; check "log $log is the script: the script is kept" $?
done
# ... nor can a script start a log over itself, or over a script below it.
printf '= time_of_day\n> self.tst\nT 5\n' > self.tst
cp self.tst self.orig
printf '@ self.tst\n' | timeout 20 "$sim" > out.txt 2>&1
check "'>' onto the running script: exit status 0" $?
has_line out.txt "& Could not open log file self.tst: the file is a script being run"
check "'>' onto the running script: message" $?
cmp -s self.tst self.orig; check "'>' onto the running script: the script is kept" $?
printf '> outer.log\n@ outer.log\nT 1\n' | timeout 20 "$sim" > out.txt 2>&1
has_line out.txt "& Could not open outer.log: the file is the log file"
check "'@' of the log file being written: message" $?

# FIFOs and devices are not files the program reads or writes: a FIFO
# would block the open until another program opened its other end.
mkfifo fifo
fifo_cases=(
  "@ fifo|& Could not open fifo: not a regular file"
  "G F fifo|& Error Text: & Could not open fifo: not a regular file"
  "G L fifo|& Error Text: & Could not open fifo: not a regular file"
  "D P fifo|& Error Text: & Could not open or write fifo"
  "> fifo|& Could not open log file fifo: not a regular file"
  "@ /dev/zero|& Could not open /dev/zero: not a regular file"
  "G L /dev/null|& Error Text: & Could not open /dev/null: not a regular file"
)
for case in "${fifo_cases[@]}"; do
  line=${case%%|*}
  printf '%s\n= audio_mode\n' "$line" | timeout 20 "$sim" > out.txt 2>&1
  check "$line: exit status 0" $?
  has_line out.txt "${case#*|}"; check "$line: message" $?
  has_line out.txt "; audio_mode = 9"; check "$line: the run goes on" $?
done
printf '= audio_mode\n' | timeout 20 "$sim" -Lfifo > out.txt 2>&1
check "-Lfifo: exit status 1" $(( $? == 1 ? 0 : 1 ))
has_line out.txt "& Could not open log file fifo: not a regular file"; check "-Lfifo: message" $?
[ -p fifo ]; check "FIFO left as it was" $?
# A FIFO where the screen dump's prologue is looked for first is passed over.
mkfifo pixeldf3.dat
printf 'D P dump.eps\n' | timeout 20 "$sim" > out.txt 2>&1
check "FIFO prologue: exit status 0" $?
grep -q "^%%Trailer" dump.eps; check "FIFO prologue: the dump is written" $?
rm pixeldf3.dat
# Standard input as the script: the log must not overwrite it either.
printf '= audio_mode\n' > stdin.tst
cp stdin.tst stdin.orig
timeout 20 "$sim" -Lstdin.tst < stdin.tst > out.txt 2>&1
check "log over standard input: exit status 1" $(( $? == 1 ? 0 : 1 ))
has_line out.txt "& Could not open log file stdin.tst: the file is the standard input"
check "log over standard input: message" $?
cmp -s stdin.tst stdin.orig; check "log over standard input: the script is kept" $?
has_line out.txt "; audio_mode = 9"; check "log over standard input: the run goes on" $?

# A full disk (here a file size limit): the log is cut back to its last whole
# line, the failure reported once, and the exit status is 1. A screen dump
# that cannot be written leaves the previous one as it was.
printf '! before\n' > keep.eps
for i in $(seq 300); do echo "= time_of_day"; done > many.tst
echo "D P keep.eps" >> many.tst
# (Standard output goes through a pipe: the limit would cut it short too.)
(trap '' XFSZ; ulimit -f 4; "$sim" -Fmany.tst -Lfull.log 2> err.txt; echo "exit $?" > status.txt) | cat > out.txt
has_line status.txt "exit 1"; check "full disk: exit status 1" $?
[ "$(grep -c "Could not write log file full.log" out.txt)" = 1 ]; check "full disk: reported once" $?
has_line err.txt "kv42sim: could not write log file full.log: File too large"; check "full disk: stderr" $?
[ "$(tail -c 1 full.log | od -An -c | tr -d ' ')" = '\n' ]; check "full disk: the log ends with a whole line" $?
[ "$(stat -c %s full.log)" -le 4096 ]; check "full disk: the log stops at the limit" $?
has_line keep.eps "! before"; check "full disk: the old screen dump is kept" $?
[ -z "$(ls keep.eps.* 2>/dev/null)" ]; check "full disk: no temporary file is left" $?
(trap '' XFSZ; ulimit -f 1; printf 'D S\n' | "$sim" --png full.png --scale 8 2> err.txt; echo "exit $?" > status.txt) | cat > out.txt
has_line status.txt "exit 1"; check "--png onto a full disk: exit status 1" $?
grep -q "kv42sim: --png: cannot write full.png" err.txt; check "--png onto a full disk: message" $?
[ ! -e full.png ]; check "--png onto a full disk: no partial picture" $?

# SIGINT and SIGTERM from outside end the run at once with exit status 1;
# the interrupt's lines reach standard output and the log file whole.
interrupt() {  # signal: runs kv42sim on a FIFO, sends the signal once it answered
  rm -f commands; mkfifo commands
  "$sim" -L"$1.log" < commands > "$1.txt" 2>&1 &
  local pid=$!
  exec 3> commands
  printf '= audio_mode\n' >&3
  for _ in $(seq 300); do has_line "$1.txt" "; audio_mode = 9" && break; sleep 0.1; done
  kill -"$1" "$pid"
  wait "$pid"
  local status=$?
  exec 3>&-
  return $status
}
interrupt INT
check "SIGINT: exit status 1" $(( $? == 1 ? 0 : 1 ))
for file in INT.txt INT.log; do
  has_line $file "& Proc SIM : Signal SIGINT (1 signals now trapped)"; check "SIGINT: logged in $file" $?
  has_line $file ";>>SIM : SIGINT    <<"; check "SIGINT: screen text in $file" $?
  has_line $file ";sched_ForceColdstart: exit(1)"; check "SIGINT: cold start in $file" $?
done
interrupt TERM
check "SIGTERM: exit status 1" $(( $? == 1 ? 0 : 1 ))
has_line TERM.log "= audio_mode"; check "SIGTERM: the log keeps what ran" $?

# A GPS output file that takes no more (here a file size limit; the PDA
# output repeats the GPS input into it, beside its own sentences) is told once; the run goes on and ends normally with what fitted in the file.
python3 - > repeat.nmea <<'EOF_NMEA'
for i in range(300):
    body = "GPRMC,1200%02d,A,5045.000,N,00605.000,E,050.0,090.0,150717,,,A" % (i % 60)
    sum = 0
    for c in body: sum ^= ord(c)
    print("$%s*%02X" % (body, sum))
EOF_NMEA
{ printf ': option_enable_PDA_output 1\nG F repeat.nmea\nG L repeat.out\n'
  for _ in $(seq 100); do echo "T 1"; done
  printf 'G X\n= time_of_day\n'; } > full_output.tst
# (The transcript goes through a pipe: the limit is for the GPS output file.)
(trap '' XFSZ; ulimit -f 4; "$sim" -Ffull_output.tst 2>&1) | cat > out.txt
check "output file limit: exit status 0" "${PIPESTATUS[0]}"
[ "$(grep -c "^& Could not write the port's output file" out.txt)" = 1 ]
check "output file limit: told once" $?
[ -s repeat.out ] && [ "$(stat -c %s repeat.out)" -le 4096 ] && ! head -n -1 repeat.out | tr -d '\r' | grep -q -v '^\$\(GPRMC\|PZVA\),.*\*[0-9A-F][0-9A-F]$'
check "output file limit: the sentences up to the limit" $?
has_line out.txt "; time_of_day = 2707500"; check "output file limit: the run goes on" $?

# "--help" lists every option once; an option that takes a value is refused
# without it (its handler never sees a missing value).
"$sim" --help > help.txt 2>&1
check "--help exit status 0" $?
for option in help commands png scale igc nmea-out pace wav; do
  [ "$(grep -c -- "^  --$option\b" help.txt)" = 1 ]; check "--help lists --$option once" $?
done
for option in png scale igc nmea-out pace wav; do
  "$sim" "--$option" < /dev/null > out.txt 2>&1
  [ $? = 2 ] && grep -q -- "^kv42sim: --$option needs a value" out.txt; check "--$option without its value: refused" $?
done

# --wav: a sound file that cannot be written is told on standard error, the
# run goes on and the exit status is 1; a file the run reads or writes for
# another purpose is never overwritten, nor is an older file on a full disk.
wav_cases=(
  "/nonexistent-dir/x.wav|kv42sim: --wav: cannot write /nonexistent-dir/x.wav: No such file or directory"
  ".|kv42sim: --wav: cannot write .: not a regular file"
  "fifo|kv42sim: --wav: cannot write fifo: not a regular file"
)
for case in "${wav_cases[@]}"; do
  target=${case%%|*}
  printf '= audio_mode\nT 1\n' | timeout 20 "$sim" --wav "$target" > out.txt 2> err.txt
  check "--wav $target: exit status 1" $(( $? == 1 ? 0 : 1 ))
  has_line err.txt "${case#*|}"; check "--wav $target: message" $?
  has_line out.txt "; audio_mode = 9"; check "--wav $target: the run goes on" $?
done
[ -p fifo ]; check "--wav: the FIFO left as it was" $?
printf 'T 2\n= audio_mode\n' > wav_script.tst
cp wav_script.tst wav_script.orig
for args in "-Fwav_script.tst --wav wav_script.tst|the file is a script being run" \
            "-Fwav_script.tst -Lwav.log --wav wav.log|the file is the log file"; do
  read -ra argv <<< "${args%%|*}"
  timeout 20 "$sim" "${argv[@]}" > out.txt 2> err.txt
  check "${args%%|*}: exit status 1" $(( $? == 1 ? 0 : 1 ))
  grep -q "^kv42sim: --wav: cannot write .*: ${args#*|}$" err.txt; check "${args%%|*}: message" $?
  has_line out.txt "; audio_mode = 9"; check "${args%%|*}: the run goes on" $?
done
cmp -s wav_script.tst wav_script.orig; check "--wav onto the script: the script is kept" $?
grep -q "^= audio_mode$" wav.log; check "--wav onto the log: the log is kept" $?
printf 'old\n' > full.wav
(trap '' XFSZ; ulimit -f 4; printf 'T 10\n' | "$sim" --wav full.wav 2> err.txt; echo "exit $?" > status.txt) | cat > out.txt
has_line status.txt "exit 1"; check "--wav onto a full disk: exit status 1" $?
grep -q "^kv42sim: --wav: cannot write full.wav: " err.txt; check "--wav onto a full disk: message" $?
has_line full.wav "old"; check "--wav onto a full disk: the old file is kept" $?
[ -z "$(ls full.wav.* 2>/dev/null)" ]; check "--wav onto a full disk: no temporary file is left" $?

# --frames DIR [--every N]: a numbered picture every N instrument cycles, the
# folder made when missing. Opening the script is a cycle, a failed command
# is none: these 8 lines run 7 cycles.
printf 'T 1\nxyz\nP 1\nT 1\nP 1\nT 1\nD S\n' > frames.tst
cat > png_check.py <<'EOF_PY'
import struct, sys, zlib
# A well-formed one-image PNG of the given size: signature, chunk CRCs, and
# image data that inflates to one filter byte and the packed row per raster.
width, height = int(sys.argv[1]), int(sys.argv[2])
for name in sys.argv[3:]:
    data = open(name, "rb").read()
    assert data[:8] == b"\x89PNG\r\n\x1a\n", name + ": no PNG signature"
    pos, chunks, idat = 8, [], b""
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        (crc,) = struct.unpack(">I", data[pos + 8 + length:pos + 12 + length])
        assert zlib.crc32(kind + body) == crc, name + ": bad CRC"
        chunks.append(kind)
        if kind == b"IHDR":
            w, h, depth, colour = struct.unpack(">IIBB", body[:10])
        if kind == b"IDAT":
            idat += body
        pos += 12 + length
    assert chunks[0] == b"IHDR" and chunks[-1] == b"IEND", name + ": chunk order"
    assert (w, h) == (width, height), "%s: %dx%d" % (name, w, h)
    row = (w * depth * (3 if colour == 2 else 1) + 7) // 8
    assert len(zlib.decompress(idat)) == h * (1 + row), name + ": image data size"
EOF_PY
frame_count() { find "$1" -name 'frame-*.png' | wc -l; }
"$sim" -Fframes.tst --frames every/cycle > /dev/null 2>&1
check "--frames: exit status 0" $?
[ "$(frame_count every/cycle)" = 7 ]; check "--frames: one picture per cycle by default" $?
[ -f every/cycle/frame-000001.png ] && [ -f every/cycle/frame-000007.png ]
check "--frames: numbered from 1 without gaps" $?
python3 png_check.py 240 160 every/cycle/*.png; check "--frames: valid 240x160 pictures" $?
"$sim" -Fframes.tst --frames every/third --every 3 --scale 2 --png last.png > /dev/null 2>&1
check "--frames --every 3: exit status 0" $?
[ "$(frame_count every/third)" = 2 ]; check "--frames --every 3: 7 cycles give 2 pictures" $?
python3 png_check.py 480 320 every/third/*.png; check "--frames --scale 2: valid 480x320 pictures" $?
! cmp -s every/third/frame-000001.png every/third/frame-000002.png
check "--frames: the pictures follow the display" $?
"$sim" -Fframes.tst --frames every/sixth --every 6 --scale 2 --png last6.png > /dev/null 2>&1
cmp -s every/sixth/frame-000001.png every/third/frame-000002.png
check "--frames: cycle 6 is the same picture at any --every" $?
# Bad values and a folder that cannot be made: refused before the run.
touch plain_file
for bad in "--frames plain_file" "--frames plain_file/sub" "--frames" "--frames x --every 0" \
           "--frames x --every -2" "--frames x --every 2x" "--frames x --every 99999999999999999999"; do
  # shellcheck disable=SC2086
  "$sim" -Fframes.tst $bad > out.txt 2> err.txt
  check "$bad: exit status 2" $(( $? == 2 ? 0 : 1 ))
  grep -q '^kv42sim: .*\(frames\|every\)' err.txt; check "$bad: message" $?
  ! grep -q "start of command file" out.txt; check "$bad: nothing runs" $?
done
# A picture that cannot be written: said once, the run goes on, exit status 1.
mkdir -p blocked/frame-000002.png
"$sim" -Fframes.tst --frames blocked > out.txt 2> err.txt
check "--frames unwritable: exit status 1" $(( $? == 1 ? 0 : 1 ))
[ "$(grep -c 'kv42sim: --frames: cannot .*blocked/frame-000002.png' err.txt)" = 1 ]
check "--frames unwritable: told once" $?
[ -f blocked/frame-000001.png ] && [ "$(frame_count blocked)" = 2 ]; check "--frames unwritable: earlier picture kept, no later ones" $?
grep -q "^; ==== end of command file frames.tst" out.txt || grep -q "D S" out.txt
check "--frames unwritable: the run goes on" $?

# Unknown "--" options are refused; unknown letters are ignored.
"$sim" --no-such-option < /dev/null > out.txt 2>&1
check "unknown -- option exit status 2" $(( $? == 2 ? 0 : 1 ))
"$sim" -Q ignored < /dev/null > out.txt 2>&1
check "unknown letter and plain argument are ignored" $?

exit $(( failures == 0 ? 0 : 1 ))
