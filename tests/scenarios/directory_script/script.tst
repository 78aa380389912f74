! a directory is not a script
@ subdir
@ .
@ subdir/inner.tst
! still running
