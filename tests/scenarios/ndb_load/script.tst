! loading navigation databases into the current site
L good.ndb
= siteNumber
! a fatal error leaves the loaded site as it was
L bad.ndb
L missing.ndb
L
! non-fatal errors: the site loads and the errors are reported
L warn.ndb
L good.ndb
! Q D brings deleted points back
Q D
