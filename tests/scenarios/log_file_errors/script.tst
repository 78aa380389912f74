! a log file that cannot be created is reported and the run goes on
> /nonexistent-dir/run.out
> .
> good.out
! this line is logged
= audio_mode
>
! not logged: ">" alone ends the log file
! replaying the log shows what it holds
@ good.out
