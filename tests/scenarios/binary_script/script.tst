! binary bytes and a last line without a line feed
@ binary.dat
! after the binary file
@ noeol.tst
