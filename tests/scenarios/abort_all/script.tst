! "~" closes every open script: nothing after it runs
@ inner.tst
! not reached
