# A real FLARM's output in flight over the northern Vosges on 2024-12-28:
# its first minute, about 480 bytes a second.
source ../../scenario_real_data.sh "$@"
nmea nmea/flarm_inflight_traffic_vosges_2024-12-28.nmea 60 8
