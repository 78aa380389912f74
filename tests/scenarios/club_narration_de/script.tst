! The German club narration flies the prepared flight to its end in club
! mode, every passage answered as the narration says: the transcript keeps
! its pages, questions, warnings and screens; screen.png the last page.
@../../../data/clubdemg.tst
