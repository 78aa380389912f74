! shared.tst from the working directory
