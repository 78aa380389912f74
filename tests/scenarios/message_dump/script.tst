! M posts the field help texts one after the other, each twice in a row;
! dismissing the shown text (Enter or Help) brings the next
M
D S
B U E
D S
B U E
D S
B U H
D S
B U E
D S
