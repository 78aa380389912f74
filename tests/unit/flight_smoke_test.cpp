/*
 * Sets indicated speed 100, vario 2.0 and altitude 1000 through the flight fixture, then runs
 * cycle(1) and fly(30). It prints each listed published variable by name, the air data, the polar
 * coefficients and every logged line not containing "Triggering". It asserts nothing.
 */
#include <cstdio>
#include "flight/airdata.h"
#include "flight/polar.h"
#include "flight_fixture.h"

TEST_F(FlightTest, Smoke) {
    setIndicatedKmh(100);
    setVario(2.0);
    setAltitudeM(1000);
    cycle(1);
    fly(30);
    for (auto* v : {&pressure, &altitude, &altitude_ICAO_std, &ind_airspeed, &int_cal_airspeed, &true_airspeed, &true_climb,
                    &te_avg_climb, &netto_avg_climb, &g_load, &sensor_temperature, &stf_vario, &meter[0], &meter[1], &meter[2],
                    &volume_output, &mc_glide_cal_airspeed, &mc_glide_ratio, &glider_type, &integrated_avg, &avg_selectable, &te_altitude})
        printf("%s = %d\n", nameOf(v), v->value);
    printf("df=%f inflight=%d a=%f b=%f c=%f\n", airData.densityFactor, airData.inFlight, polar.a, polar.stdB, polar.c);
    for (auto& l : testHost.lines) if (l.find("Triggering")==std::string::npos) printf("LOG %s\n", l.c_str());
}
