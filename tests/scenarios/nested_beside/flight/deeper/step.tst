! step.tst, found beside leg.000
