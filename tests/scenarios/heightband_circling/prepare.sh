# A flight east of Cologne on 2017-07-15 to 11:21 UTC, the pilot's climb
# switch following the recorded circling.
source ../../scenario_real_data.sh "$@"
climb_switch igc/2017-07-15_lx-eos_SW.igc
replay_until igc/2017-07-15_lx-eos_SW.igc 11:21:00 --no-task --units metric
