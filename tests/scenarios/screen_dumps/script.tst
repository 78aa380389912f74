! the dumps of the display command: text screen, graphics, meters and EPS
P cruise_page
D S
! no graphic routine has drawn yet: the graphics dump is empty
D G
D M
! the screen as PostScript; a missing name or an unwritable file is refused
D P screen.out
D P
D P no/such/directory/screen.out
