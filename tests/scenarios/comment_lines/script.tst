! a comment line runs as a command: echoed, one cycle
; a program-output line is skipped when read: no echo, no cycle
    ; also when indented
& an error-report line runs as a command that does nothing

   
E
Z
= time_of_day
