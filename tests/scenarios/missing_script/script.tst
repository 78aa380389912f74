! a script that cannot be opened is reported; the calling script goes on
@ no_such_script.tst
@
! still running
