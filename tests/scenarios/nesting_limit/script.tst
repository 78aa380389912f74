! a script that calls itself stops growing at 8 open files and unwinds
@ self.tst
! back in the outermost script
