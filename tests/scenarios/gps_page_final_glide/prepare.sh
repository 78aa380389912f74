# A 709 km triangle flown on 2016-05-04 from Aachen with its declared task;
# the pilot declines the altimeter offer, makes the start when asked,
# confirms the two turnpoints when close to them, and works the climb switch
# while circling.
source ../../scenario_real_data.sh "$@"
at 08:10:45 "B U H"
at 08:13:14 "B U H"
at 08:22:29 "B U E"
at 08:22:31 "B U H"
at 11:42:01 "B U E"
at 14:34:53 "B U E"
climb_switch igc/2016-05-04_flarm-igc_ASG29E_TH_11h.igc
replay_until igc/2016-05-04_flarm-igc_ASG29E_TH_11h.igc 18:14:40 --units metric
