! A made-up task flight replayed (flight.igc: Home - North - Home, 13 km
! legs; kv42igc flight.igc -o flight --units metric, then the pilot's answers
! to the start, turnpoint and wind notices added by answer.py). Three
! quarters of the way down the final leg the glider is 42 m above its final
! glide: the pin of the cruise page's middle strip stands on raster 69, ten
! rasters (4 m each) above the dotted row of raster 79.
@flight.tst
= alt_reserve
= task_remaining_distance
= finish_alt_MSL
= altitude
