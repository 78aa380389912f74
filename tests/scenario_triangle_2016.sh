# For the prepare.sh of the scenarios that fly the 709 km triangle of
# 2016-05-04 from Aachen with its declared task, up to the UTC time given:
#   source ../../scenario_triangle_2016.sh "$@"; fly_triangle_until HH:MM:SS
# The pilot declines the altimeter offer, makes the start when asked,
# confirms the two turnpoints when close to them, and works the climb switch
# while circling.
source ../../scenario_real_data.sh "$@"
triangle=igc/2016-05-04_flarm-igc_ASG29E_TH_11h.igc

fly_triangle_until() {
  at 08:10:45 "B U H"
  at 08:13:14 "B U H"
  at 08:22:29 "B U E"
  at 08:22:31 "B U H"
  at 11:42:01 "B U E"
  at 14:34:53 "B U E"
  climb_switch "$triangle"
  replay_until "$triangle" "$1" --units metric
}
