! run with a log file, then replay the log: the same commands run again
> run.out
@ body.tst
> replay.out
@ run.out
