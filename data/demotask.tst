! Task 'Leverkusen - Remscheid'
L EIFEL.NDB
! Task: Leverku Remsche Leverku
- taskPoints[0] 57
+ taskPoints[0] 12
- taskPoints[1] 57
+ taskPoints[1] 21
- taskPoints[2] 57
- taskPoints[3] 57
- taskPoints[4] 57
- taskPoints[5] 57
- taskPoints[6] 57
- taskPoints[7] 57
- taskPoints[8] 57
- taskPoints[9] 57
- taskPoints[10] 57
- taskPoints[11] 57
+ taskPoints[11] 12
: datalog_startNotifyType 1
: datalog_startNotifySize 800000
: datalog_TPnotifyType 1
: datalog_TPnotifySize 250000
: datalog_finishNotifyType 1
: datalog_finishNotifySize 300000
