! A made-up assigned area task replayed (flight.igc: from Home a sector
! north of North, radials 300 to 60 degrees from 2 to 6 km, and a 4 km
! cylinder around East, declared with LXCMOZ lines; kv42igc flight.igc -o
! flight --units metric, then the pilot's answers added by answer.py). The
! area notifier asks in each area, the pilot turns there with ENTER and the
! target moves to the glider; the flight ends 3 km short of Home. The
! course page: start, the two targets (struck through, reached), "**AAT**"
! in place of slot 8, the landing point, and the figures of the final glide.
@flight.tst
P course_page
= task_in_progress
= competitionRules
= nextDestinationPt
= taskPoints[1]
= taskPoints[2]
= taskPoints[11]
= task_remaining_distance
D S
