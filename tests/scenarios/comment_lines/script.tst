! a comment line runs as a command: echoed, one cycle
; a program-output line is skipped when read: no echo, no cycle
    ; also when indented
& an error-report line is skipped as well: a replayed log runs no extra cycle

   
E
Z
= time_of_day
