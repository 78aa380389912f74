! Help shows the field's help while held; MacCready and altitude keep a
! detail screen after the release until the next Help or Enter release
P cruise
B D H
D S
B U H
D S
B D H
D S
B U H
D S
! a field without detail: the help closes on release
C water_load
B D H
D S
! knobs are discarded while help is shown
P +1
B U H
D S
! Enter closes the altitude detail
C altitude
B D H
B U H
D S
B U E
D S
! the GPS asks a question after 30 s without input (seen at the next command): a beep and a ";Q:" line
T 60
D S
! no help while a question is shown; Help answers it
B D H
D S
B U H
D S
