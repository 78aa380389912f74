! The German competition narration flies the prepared flight to its end,
! every passage answered as the narration says: the transcript keeps its
! pages, questions, warnings and screens in German; screen.png the last page.
@../../../data/KV42demg.tst
