! KV42demo.tst: narration of the KV42 competition instrument (English).
! It flies the prepared flight (demoflight_*.tst: a real flight from
! Leverkusen on 15 July 2017, see README) and shows every page on the way.
! Each passage ends with AW: the script waits for Continue (skipped with -Z).
@KV42demo.000
AC KV42 Demonstration
AT Welcome to the KV42
AA This narration flies a real competition flight from Leverkusen,
AA near Cologne, with the KV42: the take-off, a thermal, the start,
AA a turnpoint, the final glide and the landing, about 40 minutes
AA of flying. On the way it shows every page of the instrument.
AA Read each passage, then press Continue. Press Experiment at any
AA time to try the KV42 yourself.
AW
P title_page
AT The title page
AA At power-on the KV42 shows its name and software version.
AW
AE
AT Knobs and buttons
AA The KV42 has three knobs and two buttons. The page knob turns
AA from page to page. The cursor knob moves the cursor to a field
AA of the page, and the value knob changes that field. ENTER
AA answers yes or acts on the field; HELP explains the field under
AA the cursor, answers no, or clears a message.
AA Before take-off we check the set-up pages.
AW
P site_setup_page
AT The site page
AA The flying site: its turn points, airfields and airspace,
AA loaded from a navigation database made on the PC. Here it is the
AA demonstration site of Aachen, the Eifel and Cologne. The home
AA point and the magnetic variation are set here too.
AW
P turnpoint_setup_page
AT The turnpoint page
AA Every point of the site with its position, elevation and kind:
AA turnpoint, landing place, airport, start or finish. Turn the
AA value knob on the name to step through the points; a changed
AA point is kept in the KV42 and marked with a star.
AW
P rules_page
AT The task rules page
AA Today's task: start in a cylinder of 8 km around Leverkusen,
AA turn at Remscheid station (a 2.5 km cylinder) and finish in a
AA 3 km cylinder around Leverkusen. The KV42 watches these zones
AA and tells the pilot when each one is reached.
AW
P glider_setup_page
AT The glider page
AA The glider type from the KV42's library, here the ASW 19, with
AA its polar (three speeds and their sink rates), the dry weight and
AA the water ballast. Speed to fly and final glide come from it.
AW
P units_page
AT The units page
AA The units for height, distance, speed, climb, temperature, water
AA and pressure. For this flight: metres, kilometres, km/h, m/s,
AA degrees Celsius and hPa.
AW
P options_page
AT The options pages
AA Options the pilot turns on once: the airspace warning, the
AA climb/cruise flap switch (on here), the GPS and the language.
AW
P o2_options_page
AA The second options page chooses club mode, the PDA output and
AA the optional pages. We turn on the custom page.
: CustPageEnabled_option 1
AW
P custom_layoutPage
AT The custom page layout
AA Here the pilot builds a page of his own: each line of the two
AA columns gets the value he wants to see, and the middle strip the
AA final glide or the speed command. The page itself follows.
AW
P custom_page
AA The custom page as laid out. It is shown again in flight.
AW
P audio_mode_page
AT The audio page
AA How the vario sounds: warbling tones in climb, beeps in cruise
AA that ask for more or less speed, the volume, and the lift alert.
AW
P vario_mode_page
AT The vario page
AA What the two needles show, in climb and in cruise: total energy,
AA netto, relative, the speed to fly or an average. And which
AA average the display shows: the last 20 seconds or this thermal.
AW
P adjust_page
AT The vario tuning page
AA The vario's speed (damping), its scale and the width of the
AA silent band of the speed command, with the outside temperature
AA and the battery voltage.
AW
P airspeed_cal_page
AT The airspeed calibration page
AA The airspeed indicated by the glider's pitot against the
AA calibrated airspeed, set for each glider type.
AW
P resets_page
AT The resets page
AA Puts the options, the point edits or the custom page back as
AA delivered, or reboots the KV42. Every reset asks first.
AW
P raw_outputs_page
AT The sensors page
AA The raw sensors: static pressure and pressure height, indicated,
AA calibrated and true airspeed, g load, total energy vario,
AA outside temperature and battery. A quick check before flight.
AW
AE
AT On the ground at Leverkusen
AA The GPS is on. A few seconds after it has a fix the KV42 sees
AA that the glider stands on an airfield and offers to set the
AA altimeter to the field's elevation and the home point to
AA Leverkusen. This pilot keeps the altimeter at the standard
AA setting of his flight recorder and presses HELP.
@demoflight_01_ground.tst
AW
B U H
: option_enable_FLARM_targets_page 1
: option_enable_FLARM_warning_page 1
B U H
P GPS_page
AT The GPS page
AA The GPS has a three-dimensional fix: the position, the age of
AA the fix and the mark position. FLARM is connected too; we turn
AA on its pages on the second options page.
AW
P datalogger_page
AT The flight recorder page
AA The flight recorder starts by itself 16 seconds after take-off.
AA Here it can also be started and stopped by hand, and the pilot's
AA name and competition ID go into the file.
AW
P course_page
AT The course page
AA The task: from Leverkusen to Remscheid and back. The page shows
AA the next point, the bearing and distance to it, the MacCready
AA setting, the estimated time to finish and the remaining time.
AW
AE
AT Take-off
AA The tow plane pulls the ASW 19 into the air.
P cruise_page
@demoflight_02_takeoff.tst
AA The KV42 notices the flight and that the glider is inside the
AA start cylinder: the task is ready to start. HELP clears the
AA message.
AW
B U H
AT The cruise page
AA The page flown most: the vario at the top left, the MacCready
AA setting, the next turnpoint with distance (Out) and the turn to
AA it (Left/Right), the wind, the altimeter setting and height, the
AA ground speed and track, and on the right the final glide: the
AA height above or below the glide path home.
AW
@demoflight_03_tow.tst
AT Release
AA At 700 metres the glider releases from the tow and looks for a
AA thermal.
AW
AE
AT The first thermal
@demoflight_04_release.tst
AA The pilot starts to circle and sets the flap switch to climb:
AA the KV42 changes to climb mode. The vario needles and the audio
AA now show the climb, and the averager measures the thermal.
B D F
AW
@demoflight_05_thermal.tst
P heightband_page
AT The height band page
AA How strong the lift was at each height: the bands of this flight
AA with the MacCready setting and the thermal's average climb.
AW
P FLARM_targets_page
@demoflight_06_joins.tst
AT FLARM traffic
AA Another glider has joined the thermal. The FLARM page shows it
AA as a radar picture around our glider, with its distance, height
AA and climb. The cursor knob selects a target.
AW
@demoflight_07_flarm.tst
AT Collision warning
AA The other glider cuts across the circle towards us. FLARM raises
AA an alarm, and the KV42 shows the collision page at once with a
AA warning tone: where the danger is (the clock position), how far
AA and how much higher.
AW
@demoflight_08_flarm2.tst
AA The danger is over: the KV42 returns to the page that was shown.
AW
@demoflight_09_climb.tst
B U F
P windMeasurement_page
AT Wind
AA While the glider circles, the KV42 measures the wind from the
AA drift of its circles. Once it has enough of them the wind page
AA shows the wind in each height band, how certain it is and the
AA headwind on course; ENTER on it sets it for the final glide.
AW
AE
AT Departure and start
AA At the top of the thermal the pilot sets the flap switch to
AA cruise and leaves for the start.
P cruise_page
@demoflight_10_start.tst
AA The glider has left the start cylinder. The KV42 asks whether
AA this is the start: ENTER starts the task, and the start time is
AA recorded.
AW
B U E
AA The KV42 shows the start time; HELP clears the message.
AW
B U H
P timer_page
AT The timer page
AA The start time, the time on task and the start time interval.
AW
P custom_page
AT Speed to fly
AA In cruise the custom page shows the speed-command bar: arrows
AA up to slow down in lift, down to speed up in sink.
@demoflight_11_depart.tst
AW
AT Airspace warning
AA Ahead lies a restricted area. The KV42 warns when the boundary
AA of an airspace is less than 3 km or 90 seconds ahead, with its
AA name, the time and the distance. ENTER shows the map.
AW
B U E
P map_page
AT The map page
AA The moving map: the glider, the task and the airspace around it,
AA with the nearest landing places marked when they are in reach.
AW
AE
AT Four hours later
AA After the turnpoints of the long task the glider comes back
AA towards Remscheid. The demonstration skips to the last thermal
AA of the flight: the pilot circles again, with the flap switch in
AA climb.
AW
B D F
P tall_page
: monkey_finish_alt 19900
C monkey_distance_out
V 310
AT The simple final glide page
AA A final glide in large figures, without a task: the pilot sets
AA the distance (OUT, here 31 km), the head wind and the finish
AA height (Fin), and reads the height above or below the glide path
AA at the MacCready setting.
AW
P cruise_page
@demoflight_12_lastclimb.tst
AT Climbing to final glide
AA On the cruise page the figure at the bottom right is the final
AA glide over the rest of the task: Remscheid, then Leverkusen. The
AA glider is still below the glide path and climbs on.
AW
@demoflight_13_finalglide.tst
AA At the top of the thermal the figure has risen close to the glide
AA path. The pilot leaves, flies the speed to fly, and watches it.
AW
P predictions_page
AT The L/D calculator
AA The glide ratio needed for the distance, and the speed and
AA speed to fly expected at the MacCready setting.
AW
B U F
P course_page
@demoflight_14_approach.tst
AT Close to the turnpoint
AA Two minutes before Remscheid the KV42 asks the pilot to press
AA ENTER when he arrives. The turnpoint cylinder is watched as well,
AA so HELP lets the flight recorder note the turnpoint.
AW
B U H
@demoflight_15_remscheid.tst
AT Turnpoint
AA Inside the turnpoint cylinder: the KV42 records the turnpoint and
AA the course page points to the finish at Leverkusen.
AW
B U H
AT The wind question
AA At each turnpoint the KV42 compares where the glider is with
AA where airspeed and heading alone would have brought it since the
AA last point, and offers the wind that explains the difference.
AA This demonstration skipped four hours of the flight, which spoils
AA the estimate: HELP keeps the wind that is set.
AW
B U H
AE
AT Final glide
AA Past Remscheid the glider heads home to Leverkusen. In good air
AA the final glide figure rises: the glider gains on the glide path.
P cruise_page
@demoflight_16_glide.tst
AW
AA The restricted area again, now on the final glide. The pilot
AA turns south and passes it.
AW
B U H
P contingency_page
: contingencyOrder1 1
: contingencyOrder2 2
AT Alternates
AA The landing places around the glider: the value knob on the
AA number steps through them, 1 the nearest. Each shows its bearing,
AA distance and the height above the arrival height; "Go" makes it
AA the new goal and keeps the task to restore later.
AW
P cruise_page
@demoflight_17_airspace.tst
AA The final glide figure is above zero now: the glider reaches the
AA finish with height to spare.
AW
P stats_page
@demoflight_18_finish.tst
AT Finish
AA Inside the finish cylinder the task is complete. The KV42 offers
AA the wind it found over the last leg; ENTER takes it.
AW
B U E
AA Then the KV42 confirms the finish; HELP clears the message.
AW
B U H
AT The statistics page
AA The summary of the task: distance, time, the share of time spent
AA climbing, the speed and the average climb.
AW
AE
AT Landing
P cruise_page
@demoflight_19_landing.tst
AA The ASW 19 has landed at Leverkusen.
AW
P datalogger_page
AT The flight is saved
AA After the landing the pilot stops the flight recorder: cursor
AA knob to Stop, then ENTER. The flight goes to the PC as an IGC
AA file (File, Save Flight as IGC) or from the link pages.
C datalog_startStopButton
B U E
AW
P rules_page
: competitionRules 1
P AAT_setup_page
AT The area task page
AA With the rules switched to an assigned area task (AAT) the KV42
AA offers this page: each turn area is set up here with its point,
AA shape, radials and least and greatest radius. The areas then
AA take the place of the turnpoints in the task.
AW
P rules_page
: competitionRules 0
P PCLink_page
AT The PC link page
AA Sends the flight log to the PC and loads a site database from it.
AW
P USBLink_page
AT The USB link page
AA Saves the flight log on a USB stick and loads a site database
AA or new software from it.
AW
AE
AT End of the narration
AA Press Experiment to try the KV42 yourself, or close the program
AA from the File menu.
AW
AR
