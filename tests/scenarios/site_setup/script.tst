! The site setup page: the site's description, home point and magnetic
! variation; erasing the site (ENTER asks, HELP keeps the site); a database
! of its own in site 2, and choosing between the two sites.
L site1.ndb
P site_setup_page
D S
! The home point steps through all points of the site.
C site_homePoint
V 1
D S
! The variation is the site's until the site is set again; leaving the page
! after a change says so.
C variation
V -3
D S
P +1
D S
B U H
P -1
! Erase: HELP keeps the site, ENTER erases it.
C siteEraseButton
B U E
D S
B U H
D S
B U E
B U E
D S
! Site 2 gets its own database; site 1 stays erased.
: siteNumber 2
L site2.ndb
D S
: siteNumber 1
D S
L site1.ndb
: siteNumber 2
= siteNumber
D S
