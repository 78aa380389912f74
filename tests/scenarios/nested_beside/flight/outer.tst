! outer.tst names its neighbours by their bare names
@ leg.000
@ shared.tst
@ nowhere.tst
