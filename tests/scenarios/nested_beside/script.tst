! A nested script is looked up beside the script that names it when the
! working directory has no file of that name; the working directory comes first
@ flight/outer.tst
! a name found in neither place is reported as written
@ flight/missing.tst
