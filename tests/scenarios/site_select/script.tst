! each site keeps its own database; siteNumber makes one of them current
L site1.ndb
: siteNumber 2
! site 2 holds nothing until a database is loaded into it
L site2.ndb
: siteNumber 1
! back on site 1: the points loaded into it are still there
! a database too large for site 1 names the site it needs, and site 1 stays
L large.ndb
: siteNumber 2
= siteNumber
