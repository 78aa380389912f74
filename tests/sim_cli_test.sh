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

# A start-up script that cannot be opened: reported, exit status 1.
"$sim" -Fno_such.tst > out.txt 2>&1
check "-F missing script exit status 1" $(( $? == 1 ? 0 : 1 ))
has_line out.txt "& Could not open no_such.tst"; check "-F missing script message" $?

# A log file that cannot be created: reported, the run goes on.
printf '= audio_mode\n' | "$sim" -L/nonexistent-dir/x.log > out.txt 2>&1
check "-L failure exit status 0" $?
has_line out.txt "& Could not open log file /nonexistent-dir/x.log"; check "-L failure message" $?
has_line out.txt "; audio_mode = 9"; check "-L failure: the run goes on" $?

# Unknown "--" options are refused; unknown letters are ignored.
"$sim" --no-such-option < /dev/null > out.txt 2>&1
check "unknown -- option exit status 2" $(( $? == 2 ? 0 : 1 ))
"$sim" -Q ignored < /dev/null > out.txt 2>&1
check "unknown letter and plain argument are ignored" $?

exit $(( failures == 0 ? 0 : 1 ))
