! clubdemo.tst: narration of the KV42 club instrument (English).
! Each passage ends with AW: the script waits for Continue (skipped with -Z).
@clubdemo.000
AC KV42 Demonstration
AT Welcome to the KV42
AA This narration shows the pages of the KV42 club instrument.
AA Read each passage, then press Continue. Press Experiment
AA at any time to try the KV42 yourself.
AW
P club_cruise_page
AT The club cruise page
AA Speed to fly and the glide to the nearest landable field,
AA in large figures that are easy to read.
T 2
AW
P club_wind_page
AT The club wind page
AA The wind direction and strength the KV42 has measured.
T 2
AW
P club_settings_page
AT The club settings page
AA The few settings a club pilot needs: MacCready, ballast and
AA bugs.
T 2
AW
P map_page
AT The map page
AA The landable fields around you; the closest ones are the
AA alternates a club pilot can go to directly.
T 2
AW
AT End of the narration
AA Press Experiment to try the KV42 yourself, or close the
AA program from the File menu.
AW
AR
