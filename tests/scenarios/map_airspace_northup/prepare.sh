# A flight over the Cologne region on 2017-07-15 and a site compiled from the
# German OpenAir file with the waypoints of the Aachen region.
source ../../scenario_real_data.sh "$@"
site cup/EC25_aachen_west-germany.cup openair/germany_2026-03_OA1.txt 50.85,6.75
replay_until igc/2017-07-15_lx-eos_SW.igc 10:15:00 --no-task
