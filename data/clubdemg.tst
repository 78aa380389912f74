! clubdemg.tst: narration of the KV42 club instrument (German).
! Each passage ends with AW: the script waits for Continue (skipped with -Z).
@clubdemg.000
AC KV42 Demonstration
AT Willkommen zum KV42
AA Diese Beschreibung zeigt die Seiten des KV42 als Club-Gerät.
AA Lesen Sie jeden Abschnitt und drücken Sie dann Continue.
AA Mit Experiment probieren Sie das KV42 jederzeit selbst aus.
AW
P club_cruise_page
AT Die Club-Vorflugseite
AA Sollfahrt und Gleitpfad zum nächsten Landeplatz in
AA großen, gut lesbaren Ziffern.
T 2
AW
P club_wind_page
AT Die Club-Windseite
AA Windrichtung und -stärke, wie das KV42 sie gemessen hat.
T 2
AW
P club_settings_page
AT Die Club-Einstellungen
AA Die wenigen Einstellungen eines Vereinspiloten: MacCready,
AA Ballast und Mücken.
T 2
AW
P map_page
AT Die Kartenseite
AA Die Landeplätze um Sie herum; die nächsten sind die
AA Ausweichplätze, die ein Clubpilot direkt anfliegen kann.
T 2
AW
AT Ende der Beschreibung
AA Drücken Sie Experiment, um das KV42 selbst auszuprobieren.
AW
AR
