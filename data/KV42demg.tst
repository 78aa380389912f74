! KV42demg.tst: narration of the KV42 competition instrument (German).
! Each passage ends with AW: the script waits for Continue (skipped with -Z).
@KV42demg.000
AC KV42 Demonstration
AT Willkommen zum KV42
AA Diese Beschreibung zeigt die Seiten des KV42 als Wettbewerbsgerät.
AA Lesen Sie jeden Abschnitt und drücken Sie dann Continue.
AA Mit Experiment probieren Sie das KV42 jederzeit selbst aus.
AW
P cruise_page
AT Die Vorflugseite
AA Die Seite für den Flug zwischen den Aufwinden: Sollfahrt für
AA den MacCready-Wert, Mittelwert und Endanflug zum Ziel.
T 2
AW
P course_page
AT Die Kursseite
AA Richtung und Entfernung zum nächsten Wendepunkt, der geflogene
AA Kurs und der vom KV42 gemessene Wind.
T 2
AW
P map_page
AT Die Kartenseite
AA Eine bewegte Karte der Aufgabe, der Wendepunkte und der
AA Lufträume um das Flugzeug.
T 2
AW
P stats_page
AT Die Statistikseite
AA Steigwerte, Reisegeschwindigkeit und Kreisflugzeit des
AA bisherigen Fluges.
T 2
AW
P units_page
AT Die Einheitenseite
AA Wählen Sie die Einheiten für Höhe, Entfernung, Geschwindigkeit,
AA Steigen und Druck.
T 2
AW
P site_setup_page
AT Die Fluggeländeseite
AA Das Fluggelände mit Wendepunkten und Lufträumen. Eine
AA Navigationsdatenbank lädt sie über das Menü File.
T 2
AW
AT Ende der Beschreibung
AA Drücken Sie Experiment, um das KV42 selbst auszuprobieren.
AW
AR
