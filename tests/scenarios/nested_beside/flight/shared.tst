! shared.tst beside outer.tst: not run, the working directory's file comes first
