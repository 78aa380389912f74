# The 709 km triangle of 2016-05-04, flown up to 18:14:40 UTC.
source ../../scenario_triangle_2016.sh "$@"
fly_triangle_until 18:14:40
