# A flight east of Cologne on 2017-07-15 to 10:55 UTC, the pilot's climb
# switch following the recorded circling.
source ../../scenario_real_data.sh "$@"
climb_switch igc/2017-07-15_lx-eos_SW.igc
replay_until igc/2017-07-15_lx-eos_SW.igc 10:55:00 --no-task --units metric
