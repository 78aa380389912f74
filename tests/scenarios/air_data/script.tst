! Air data from the sensor inputs: altitude, airspeeds, climb, averages,
! meters and audio as the simulated glider climbs and cruises
! (no GPS receiver, so no GPS notices interrupt the pages)
: gpsTypeInUse 0
I A 1000
I P 100
I V 2
T 1
= pressure
= altitude
= ind_airspeed
= true_airspeed
= true_climb
! 20 s of 2 m/s: the 20-second average holds exactly the climb
T 20
= te_avg_climb
= netto_avg_climb
= altitude
P cruise_page
D S
D M
! circling: the flap switch selects climb mode, the audio beeps the climb
B D F
T 5
= variosInClimbMode
D M
T 30
= thermal_avg_climb
= altitude
! cruise fast in sinking air: the speed command and the performance average
B U F
I P 160
I V -2.5
T 30
= stf_vario
= integrated_avg
D S
D M
! the speed to fly for the MacCready setting, and the polar sink there
: true_mc_setting 30000
F F
T 1
= int_cal_airspeed
= mc_glide_cal_airspeed
F V
T 1
= true_climb
! sensor values out of range
I A -1000
I V 40
I G 1.5
T 1
= g_load
