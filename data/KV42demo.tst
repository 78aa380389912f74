! KV42demo.tst: narration of the KV42 competition instrument (English).
! Each passage ends with AW: the script waits for Continue (skipped with -Z).
@KV42demo.000
AC KV42 Demonstration
AT Welcome to the KV42
AA This narration shows the pages of the KV42 competition instrument.
AA Read each passage, then press Continue. Press Experiment
AA at any time to try the KV42 yourself.
AW
P cruise_page
AT The cruise page
AA The page you fly with between thermals: the speed to fly for the
AA MacCready setting, the averager and the final glide to the goal.
T 2
AW
P course_page
AT The course page
AA Bearing and distance to the next turn point, the track you fly
AA and the wind the KV42 has measured.
T 2
AW
P map_page
AT The map page
AA A moving map of the task, the turn points and the airspace
AA around the glider.
T 2
AW
P stats_page
AT The statistics page
AA Climb rates, cruise speed and the time spent climbing during
AA the flight so far.
T 2
AW
P units_page
AT The units page
AA Choose the units for altitude, distance, speed, climb and
AA pressure: metric, statute or nautical.
T 2
AW
P site_setup_page
AT The site page
AA The flying site with its turn points and airspace. A navigation
AA database file loads them from the File menu.
T 2
AW
AT End of the narration
AA Press Experiment to try the KV42 yourself, or close the
AA program from the File menu.
AW
AR
