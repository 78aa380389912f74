# The 709 km triangle of 2016-05-04, flown up to 14:40:00 UTC.
source ../../scenario_triangle_2016.sh "$@"
fly_triangle_until 14:40:00
