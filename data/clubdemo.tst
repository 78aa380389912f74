! clubdemo.tst: narration of the KV42 club instrument (English).
! It flies the prepared flight (demoflight_*.tst: a real flight from
! Leverkusen on 15 July 2017, see README) in club mode and shows every page
! of the club instrument on the way; it never asks for a page that club mode
! hides. Each passage ends with AW: the script waits for Continue (skipped
! with -Z).
@clubdemo.000
AC KV42 Demonstration
AT Welcome to the KV42 club instrument
AA This narration flies a real flight from Leverkusen, near Cologne,
AA with the KV42 in club mode: the take-off, a thermal, a glide
AA past a restricted area, the last climb and the final glide home,
AA about 40 minutes of flying. On the way it shows every page of the
AA club instrument. Read each passage, then press Continue. Press
AA Experiment at any time to try the KV42 yourself.
AW
AE
AT Club mode
AA When it is switched on, the KV42 asks whether to fly in club
AA mode; the pilot pressed ENTER. Club mode is made for club and
AA training flights: there is no task, only a destination, at
AA first the home field of the site. On the ground it sets safe
AA values: MacCready 2 m/s, no water ballast, no bugs and 150 m of
AA safety height for the arrival.
AW
P club_settings_page
AT The club settings page
AA Altitude and altimeter setting (Q), the arrival height above the
AA field (Arv, the 150 m), the vario damping, water, bugs, the time
AA in flight and the battery voltage. Put the cursor on a field and
AA turn the value knob to change it.
AW
AE
AT On the ground at Leverkusen
AA The GPS is on. A few seconds after it has a fix the KV42 sees
AA that the glider stands on an airfield of the site and offers to
AA set the altimeter to the field's elevation, 49 m, and to make
AA Leverkusen the home field. The pilot presses ENTER: Leverkusen is
AA now the destination.
P club_cruise_page
@demoflight_01_ground.tst
AW
B U E
AT The club cruise page
AA The page a club pilot flies with, in large figures. Top left the
AA destination: Go To Home, the home field Leverkusen. Below it the
AA bearing to the destination, with a bar that shows which way to
AA turn, and the distance. On the right: the climb of the last 20
AA seconds, the MacCready setting, the altitude and, at the bottom,
AA the height above (or, with minus signs, below) the glide to the
AA destination.
AW
AE
AT Take-off
AA The tow plane pulls the ASW 19 into the air.
@demoflight_02_takeoff.tst
AW
@demoflight_03_tow.tst
AT Release
AA At 600 metres the glider releases from the tow, 7 km from home.
AA The figure at the bottom right is positive: the glide home leaves
AA height to spare, and the pilot is free to look for a thermal.
AW
AE
AT The first thermal
@demoflight_04_release.tst
AA The pilot starts to circle and sets the climb/cruise switch to
AA climb. The middle strip of the page changes to the climb pattern;
AA the audio and the 20-second average show the climb.
B D F
AW
@demoflight_05_thermal.tst
@demoflight_06_joins.tst
@demoflight_07_flarm.tst
@demoflight_08_flarm2.tst
AA Another glider joins the thermal and circles close by. The club
AA instrument keeps to a few pages and shows no traffic: keep a good
AA lookout.
AW
@demoflight_09_climb.tst
P club_wind_page
AT The club wind page
AA The top half shows the wind the KV42 measures while the glider
AA circles; in this short climb it has not measured one yet. The
AA bottom half is the wind set for the final glide. The pilot knows
AA today's wind from the briefing, about 20 km/h from the south-
AA south-west, and sets it: cursor to the direction, value knob to
AA 200 degrees, then the speed to 20 km/h.
C wind_direction
V -160
C wind_speed
V 20
AW
AA When the measured wind differs from the set one by 15 km/h or
AA more, the KV42 offers it for the final glide (at most every five
AA minutes): ENTER takes it, HELP keeps the set wind.
AW
AE
AT On the way
AA At the top of the thermal the pilot sets the climb/cruise switch
AA to cruise and glides on.
B U F
P club_cruise_page
@demoflight_10_start.tst
AA The middle strip now shows the speed command: chevrons above the
AA centre ask to fly slower, below the centre faster, for the
AA MacCready setting.
AW
AT Choosing the destination
AA The destination need not be home. With the cursor on Go To, the
AA value knob chooses Altern.: the closest landable field, number 1
AA in the line below; turn the value knob on the number for the
AA second or third closest. Select lets the pilot pick any field by
AA name.
C clubmode_GoTo_Where
V 1
AW
V 2
AA The pilot goes back to Home.
AW
@demoflight_11_depart.tst
AT Airspace warning
AA Ahead lies a restricted area. The KV42 warns when the boundary
AA of an airspace is less than 3 km or 90 seconds ahead, with its
AA name, the time and the distance, its floor and ceiling. ENTER
AA shows the map.
AW
B U E
AT The map page
AA The moving map, nose up: the glider at the bottom, the restricted
AA area just ahead. Landable fields are marked with a plus when they
AA are within glide, with a dash when they are out of reach; the
AA arrow at the bottom right points north. At the top left the value
AA knob picks one of the nearest fields, and ENTER on its name makes
AA it the destination. At the bottom left: the map mode, the scroll
AA and the scale.
AW
AE
AT Four hours later
AA The demonstration skips almost four hours of the flight to its
AA last climb, near Remscheid, 30 km from home. The pilot circles
AA again, the climb/cruise switch set to climb.
B D F
P club_cruise_page
@demoflight_12_lastclimb.tst
AW
@demoflight_13_finalglide.tst
AA At the top of the thermal the glide home at MacCready 2 still
AA needs more than 200 m: see the minus signs at the bottom right.
AW
C true_mc_setting
V -15
AA The pilot turns the MacCready setting down to 0.5. Flying slower
AA into the wind, the ASW 19 now reaches Leverkusen with 50 m to
AA spare above its 150 m of arrival height. He leaves for home.
AW
AE
AT Final glide
AA From Remscheid the ASW 19 glides home to Leverkusen.
B U F
@demoflight_14_approach.tst
@demoflight_15_remscheid.tst
@demoflight_16_glide.tst
AA The restricted area again: the pilot knows it and turns south to
AA pass it. HELP clears the warning.
AW
B U H
@demoflight_17_airspace.tst
AA In good air on the way home the figure at the bottom right has
AA risen a little: the glider has gained height on the glide path.
AW
@demoflight_18_finish.tst
AA Leverkusen is in sight with height to spare.
AW
AE
AT Landing
@demoflight_19_landing.tst
AA The ASW 19 has landed at Leverkusen.
AW
P club_settings_page
AA The club settings page shows the time in flight.
AW
P PCLink_page
AT The PC link page
AA Sends the flight log to the PC and loads a site database from it.
AW
P USBLink_page
AT The USB link page
AA Saves the flight log on a USB stick and loads a site database or
AA new software from it.
AW
AE
AT End of the narration
AA Press Experiment to try the KV42 yourself, or close the program
AA from the File menu.
AW
AR
