! going down
@ self.tst
! coming up
