! Alternates: the contingency page with live values, Go Direct to the third
! closest field, the glide to it on the course page, and the task restored
: dist_units 1
: hght_units 1
L site.ndb
I A 1200
G P 10 10 90 100
T 1
P contingency_page
T 1
! the second slot shows the third closest field
: contingencyOrder2 3
T 1
= contingencyTurn2
= contingencyOrder2
= contingencyDistance2
= contingencyArrival2
C contingencyGoButton2
B U E
T 1
= taskPoints[11]
= task_in_progress
B U H
T 1
= contingencyRestoreButton
P course_page
T 1
D S
P contingency_page
C contingencyRestoreButton
B U E
T 1
= taskPoints[11]
= task_in_progress
B U H
T 1
= contingencyRestoreButton
! restore once more: nothing saved
B U E
T 1
B U H
G P 12 11 90 100
T 1
D S
