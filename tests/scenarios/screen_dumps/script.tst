! the dumps of the display command: text screen, graphics, meters and EPS
P cruise_page
D S
! the cruise page's final-glide strip: no reserve known, so the pin stands at the
! bottom (rasters 157 to 159 of line 8) under the dotted row of raster 79
D G
D M
! the screen as PostScript; a missing name or an unwritable file is refused
D P screen.out
D P
D P no/such/directory/screen.out
