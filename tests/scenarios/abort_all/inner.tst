! inner script
~
! not reached either
