# A real PowerFLARM running its built-in head-on collision scenario: its
# first 16 seconds, about 270 bytes a second.
source ../../scenario_real_data.sh "$@"
nmea nmea/powermouse_flarm_scenario1_headon.txt 16 5
