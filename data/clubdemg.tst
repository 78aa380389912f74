! clubdemg.tst: narration of the KV42 club instrument (German).
! It flies the prepared flight (demoflight_*.tst: a real flight from
! Leverkusen on 15 July 2017, see README) in club mode and shows every page
! of the club instrument on the way; it never asks for a page that club mode
! hides. Each passage ends with AW: the script waits for Continue (skipped
! with -Z).
@clubdemg.000
AC KV42 Demonstration
AT Willkommen zum KV42 als Club-Gerät
AA Diese Beschreibung fliegt mit dem KV42 im Club-Modus einen
AA echten Flug ab Leverkusen bei Köln: den Start, einen Bart, einen
AA Vorflug an einem Flugbeschränkungsgebiet vorbei, den letzten
AA Bart und den Endanflug nach Hause, etwa 40 Minuten Flug. Dabei
AA zeigt sie jede Seite des Club-Geräts. Lesen Sie jeden Abschnitt
AA und drücken Sie dann Continue. Mit Experiment probieren Sie das
AA KV42 jederzeit selbst aus.
AW
AE
AT Der Club-Modus
AA Beim Einschalten fragt das KV42, ob im Club-Modus geflogen wird;
AA der Pilot hat ENTER gedrückt. Der Club-Modus ist für Vereins-
AA und Schulungsflüge gedacht: statt einer Aufgabe gibt es nur ein
AA Ziel, zunächst den Heimatflugplatz des Gebiets. Am Boden stellt
AA er sichere Werte ein: MacCready 2 m/s, kein Wasserballast, keine
AA Mücken und 150 m Sicherheitshöhe für die Ankunft.
AW
P club_settings_page
AT Die Club-Einstellseite
AA Höhe und Höhenmessereinstellung (Q), die Ankunftshöhe über dem
AA Platz (Arv, die 150 m), die Vario-Dämpfung, Wasser, Mücken, die
AA Flugzeit und die Batteriespannung. Cursor auf ein Feld setzen und
AA mit dem VALUE-Knopf verstellen.
AW
AE
AT Am Boden in Leverkusen
AA Das GPS ist eingeschaltet. Wenige Sekunden nach der ersten
AA Position erkennt das KV42, dass das Flugzeug auf einem Flugplatz
AA des Gebiets steht, und bietet an, den Höhenmesser auf die
AA Platzhöhe von 49 m zu stellen und Leverkusen zum Heimatflugplatz
AA zu machen. Der Pilot drückt ENTER: Leverkusen ist jetzt das Ziel.
P club_cruise_page
@demoflight_01_ground.tst
AW
B U E
AT Die Club-Vorflugseite
AA Die Seite, mit der ein Vereinspilot fliegt, in großen Ziffern.
AA Oben links das Ziel: Heimat, also der Heimatflugplatz Leverkusen.
AA Darunter die Peilung zum Ziel mit einem Balken, der die
AA Kurvenrichtung zeigt, und die Entfernung. Rechts: das Steigen der
AA letzten 20 Sekunden, der MacCready-Wert, die Höhe und ganz unten
AA die Höhe über (oder, mit Minuszeichen, unter) dem Gleitpfad zum
AA Ziel.
AW
AE
AT Start
AA Das Schleppflugzeug zieht die ASW 19 in die Luft.
@demoflight_02_takeoff.tst
AW
@demoflight_03_tow.tst
AT Ausklinken
AA In 600 m Höhe klinkt der Pilot aus, 7 km vom Platz entfernt. Die
AA Zahl unten rechts ist positiv: der Gleitweg nach Hause lässt Höhe
AA übrig, und der Pilot kann in Ruhe einen Bart suchen.
AW
AE
AT Der erste Bart
@demoflight_04_release.tst
AA Der Pilot beginnt zu kreisen und stellt den Umschalter
AA Kreisen/Vorflug auf Kreisen. Der Mittelstreifen der Seite zeigt
AA jetzt das Steigmuster; Ton und 20-Sekunden-Mittel zeigen das
AA Steigen.
B D F
AW
@demoflight_05_thermal.tst
@demoflight_06_joins.tst
@demoflight_07_flarm.tst
@demoflight_08_flarm2.tst
AA Ein zweites Segelflugzeug kommt in den Bart und kreist dicht
AA neben uns. Das Club-Gerät beschränkt sich auf wenige Seiten und
AA zeigt keinen Verkehr an: gute Luftraumbeobachtung ist Pflicht.
AW
@demoflight_09_climb.tst
P club_wind_page
AT Die Club-Windseite
AA Die obere Hälfte zeigt den Wind, den das KV42 beim Kreisen misst;
AA in diesem kurzen Steigflug hat es noch keinen gemessen. Die
AA untere Hälfte ist der Wind für den Endanflug. Der Pilot kennt
AA den Wind des Tages aus dem Briefing, etwa 20 km/h aus Südsüdwest,
AA und stellt ihn ein: Cursor auf die Richtung, mit dem VALUE-Knopf
AA 200 Grad, dann die Stärke auf 20 km/h.
C wind_direction
V -160
C wind_speed
V 20
AW
AA Weicht der gemessene Wind um 15 km/h oder mehr vom eingestellten
AA ab, bietet das KV42 ihn für den Endanflug an (höchstens alle
AA fünf Minuten): ENTER übernimmt ihn, HELP behält den
AA eingestellten Wind.
AW
AE
AT Unterwegs
AA Oben im Bart stellt der Pilot den Umschalter auf Vorflug und
AA gleitet weiter.
B U F
P club_cruise_page
@demoflight_10_start.tst
AA Der Mittelstreifen zeigt jetzt das Sollfahrtkommando:
AA Pfeilspitzen über der Mitte heißen langsamer fliegen, unter der
AA Mitte schneller, passend zum MacCready-Wert.
AW
AT Das Ziel wählen
AA Das Ziel muss nicht der Heimatplatz sein. Steht der Cursor auf
AA Ziel, wählt der VALUE-Knopf Ausw.: den nächsten Landeplatz, die
AA Nummer 1 in der Zeile darunter; mit dem VALUE-Knopf auf der
AA Nummer kommen der zweit- und drittnächste. Mit Wahl sucht der
AA Pilot einen beliebigen Platz nach Namen aus.
C clubmode_GoTo_Where
V 1
AW
V 2
AA Der Pilot stellt wieder Heimat ein.
AW
@demoflight_11_depart.tst
AT Luftraumwarnung
AA Voraus liegt ein Flugbeschränkungsgebiet. Das KV42 warnt, wenn
AA die Grenze eines Luftraums weniger als 3 km oder 90 Sekunden
AA voraus liegt, mit Name, Zeit und Entfernung sowie Unter- und
AA Obergrenze. ENTER zeigt die Karte.
AW
B U E
AT Die Kartenseite
AA Die bewegte Karte, Kurs oben: das Flugzeug am unteren Rand, das
AA Flugbeschränkungsgebiet dicht voraus. Landeplätze sind mit einem
AA Plus markiert, wenn sie im Gleitbereich liegen, mit einem Strich,
AA wenn sie außer Reichweite sind; der Pfeil unten rechts zeigt nach
AA Norden. Oben links wählt der VALUE-Knopf einen der nächsten
AA Plätze, und ENTER auf seinem Namen macht ihn zum Ziel. Unten
AA links: Kartenmodus, Verschieben und Maßstab.
AW
AE
AT Vier Stunden später
AA Die Demo überspringt fast vier Stunden des Flugs bis zum letzten
AA Bart bei Remscheid, 30 km vor dem Heimatplatz. Der Pilot kreist
AA wieder, der Umschalter steht auf Kreisen.
B D F
P club_cruise_page
@demoflight_12_lastclimb.tst
AW
@demoflight_13_finalglide.tst
AA Oben im Bart fehlen für den Gleitweg nach Hause bei MacCready 2
AA noch über 200 m: siehe die Minuszeichen unten rechts.
AW
C true_mc_setting
V -15
AA Der Pilot dreht den MacCready-Wert auf 0,5 zurück. Mit
AA langsamerer Fahrt gegen den Wind erreicht die ASW 19 Leverkusen
AA jetzt 50 m über der Ankunftshöhe von 150 m. Er verlässt den Bart
AA und fliegt heim.
AW
AE
AT Endanflug
AA Von Remscheid gleitet die ASW 19 heim nach Leverkusen.
B U F
@demoflight_14_approach.tst
@demoflight_15_remscheid.tst
@demoflight_16_glide.tst
AA Wieder das Flugbeschränkungsgebiet: der Pilot kennt es und
AA weicht nach Süden aus. HELP löscht die Warnung.
AW
B U H
@demoflight_17_airspace.tst
AA In guter Luft auf dem Heimweg ist die Zahl unten rechts etwas
AA gestiegen: das Flugzeug hat über dem Gleitpfad Höhe gewonnen.
AW
@demoflight_18_finish.tst
AA Leverkusen ist in Sicht, und die Höhe reicht mit Reserve.
AW
AE
AT Landung
@demoflight_19_landing.tst
AA Die ASW 19 ist in Leverkusen gelandet.
AW
P club_settings_page
AA Die Club-Einstellseite zeigt die Flugzeit.
AW
P PCLink_page
AT Die Seite PC Link
AA Überträgt den Flug zum PC und lädt eine Gebietsdatenbank von dort.
AW
P USBLink_page
AT Die Seite USB Link
AA Speichert den Flug auf einem USB-Stick und lädt von dort eine
AA Gebietsdatenbank oder neue Software.
AW
AE
AT Ende der Beschreibung
AA Mit Experiment probieren Sie das KV42 selbst aus, oder Sie
AA beenden das Programm über das Menü File.
AW
AR
