! The files a script reads with L and G F are looked up beside the script
! that names them when the working directory has no file of that name, as
! nested scripts are; the working directory comes first.
@ flight/files.tst
! a name found in neither place is reported as written
L flight/missing.ndb
