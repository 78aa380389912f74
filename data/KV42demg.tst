! KV42demg.tst: narration of the KV42 competition instrument (German).
! It flies the prepared flight (demoflight_*.tst: a real flight from
! Leverkusen on 15 July 2017, see README) and shows every page on the way,
! with the same commands as KV42demo.tst.
! Each passage ends with AW: the script waits for Continue (skipped with -Z).
@KV42demg.000
AC KV42 Demonstration
AT Willkommen zum KV42
AA Diese Vorführung fliegt mit dem KV42 einen echten Wettbewerbsflug
AA ab Leverkusen bei Köln: Start am Schlepp, ein Aufwind, Abflug,
AA ein Wendepunkt, Endanflug und Landung, etwa 40 Minuten Flug.
AA Unterwegs zeigt sie jede Seite des Geräts.
AA Lesen Sie jeden Abschnitt und drücken Sie dann Continue. Mit
AA Experiment probieren Sie das KV42 jederzeit selbst aus.
AW
P title_page
AT Die Titelseite
AA Beim Einschalten zeigt das KV42 seinen Namen und die
AA Softwareversion.
AW
AE
AT Knöpfe und Tasten
AA Das KV42 hat drei Drehknöpfe und zwei Tasten. Der Seitenknopf
AA blättert von Seite zu Seite. Der Cursorknopf führt den Cursor
AA zu einem Feld der Seite, der Werteknopf ändert dieses Feld.
AA ENTER antwortet mit Ja oder löst das Feld aus; HELP erklärt das
AA Feld unter dem Cursor, antwortet mit Nein oder löscht eine
AA Meldung. Vor dem Start prüfen wir die Einstellseiten.
AW
P site_setup_page
AT Die Geländeseite
AA Das Fluggelände mit seinen Wendepunkten, Flugplätzen und
AA Lufträumen, als Navigationsdatenbank am PC erstellt und geladen.
AA Hier das Vorführgelände Aachen, Eifel und Köln. Heimatflugplatz
AA und Missweisung werden ebenfalls hier eingestellt.
AW
P turnpoint_setup_page
AT Die Wendepunktseite
AA Jeder Punkt des Geländes mit Position, Höhe und Art: Wendepunkt,
AA Landemöglichkeit, Flugplatz, Abflug- oder Zielpunkt. Der
AA Werteknopf auf dem Namen blättert durch die Punkte; ein
AA geänderter Punkt bleibt im KV42 und ist mit einem Stern markiert.
AW
P rules_page
AT Die Aufgabenregeln
AA Die heutige Aufgabe: Abflug aus einem Zylinder von 8 km um
AA Leverkusen, Wende am Bahnhof Remscheid (Zylinder 2,5 km) und Ziel
AA in einem Zylinder von 3 km um Leverkusen. Das KV42 überwacht
AA diese Zonen und meldet dem Piloten, wenn er sie erreicht.
AW
P glider_setup_page
AT Die Flugzeugseite
AA Der Flugzeugtyp aus der Bibliothek des KV42, hier die ASW 19,
AA mit seiner Polare (drei Geschwindigkeiten und ihr Sinken), der
AA Leermasse und dem Wasserballast. Daraus berechnet das KV42
AA Sollfahrt und Endanflug.
AW
P units_page
AT Die Einheitenseite
AA Die Einheiten für Höhe, Entfernung, Geschwindigkeit, Steigen,
AA Temperatur, Wasser und Luftdruck. Für diesen Flug: Meter,
AA Kilometer, km/h, m/s, Grad Celsius und hPa.
AW
P options_page
AT Die Optionsseiten
AA Einmal einzustellende Optionen: die Luftraumwarnung, der
AA Wölbklappenschalter für Steigen und Reiseflug (hier an), das GPS
AA und die Sprache.
AW
P o2_options_page
AA Die zweite Optionsseite wählt den Club-Modus, den PDA-Ausgang und
AA die zusätzlichen Seiten. Wir schalten die eigene Seite ein.
: CustPageEnabled_option 1
AW
P custom_layoutPage
AT Der Aufbau der eigenen Seite
AA Hier stellt sich der Pilot eine eigene Seite zusammen: jede
AA Zeile der beiden Spalten zeigt den Wert, den er sehen will, der
AA Mittelstreifen den Endanflug oder das Sollfahrtkommando. Die
AA Seite selbst folgt.
AW
P custom_page
AA Die eigene Seite, wie sie eingerichtet ist. Im Flug sehen wir sie
AA wieder.
AW
P audio_mode_page
AT Die Audioseite
AA Wie das Variometer klingt: Trillern im Steigen, im Reiseflug
AA Pieptöne, die schneller oder langsamer fordern, die Lautstärke
AA und der Steigalarm.
AW
P vario_mode_page
AT Die Variometerseite
AA Was die beiden Zeiger im Steigen und im Reiseflug anzeigen:
AA Gesamtenergie, Netto, Relativ, Sollfahrt oder einen Mittelwert.
AA Dazu, welchen Mittelwert die Anzeige bringt: die letzten 20
AA Sekunden oder diesen Aufwind.
AW
P adjust_page
AT Die Variometer-Abstimmung
AA Die Dämpfung und der Anzeigebereich des Variometers und die
AA Breite des stillen Bereichs beim Sollfahrtkommando, dazu die
AA Außentemperatur und die Bordspannung.
AW
P airspeed_cal_page
AT Die Fahrtmesser-Eichung
AA Die vom Staurohr des Flugzeugs angezeigte Fahrt gegen die
AA berichtigte Fahrt, je Flugzeugtyp eingestellt.
AW
P resets_page
AT Die Rücksetzseite
AA Setzt die Optionen, die Punktänderungen oder die eigene Seite
AA auf den Lieferzustand zurück oder startet das KV42 neu. Jede
AA Rücksetzung fragt vorher nach.
AW
P raw_outputs_page
AT Die Sensorseite
AA Die Rohwerte der Sensoren: statischer Druck und Druckhöhe,
AA angezeigte, berichtigte und wahre Fahrt, Lastvielfaches,
AA Gesamtenergie-Variometer, Außentemperatur und Bordspannung.
AA Ein schneller Test vor dem Flug.
AW
AE
AT Am Boden in Leverkusen
AA Das GPS ist eingeschaltet. Wenige Sekunden nach der ersten
AA Position erkennt das KV42, dass das Flugzeug auf einem Flugplatz
AA steht, und bietet an, den Höhenmesser auf die Platzhöhe und den
AA Heimatflugplatz auf Leverkusen zu stellen. Dieser Pilot lässt
AA den Höhenmesser auf der Standardeinstellung seines Loggers und
AA drückt HELP.
@demoflight_01_ground.tst
AW
B U H
: option_enable_FLARM_targets_page 1
: option_enable_FLARM_warning_page 1
B U H
P GPS_page
AT Die GPS-Seite
AA Das GPS hat eine dreidimensionale Position: Breite und Länge, das
AA Alter der Position und die gemerkte Position. Auch FLARM ist
AA angeschlossen; wir schalten seine Seiten auf der zweiten
AA Optionsseite ein.
AW
P datalogger_page
AT Die Loggerseite
AA Der Logger startet 16 Sekunden nach dem Abheben von selbst. Hier
AA lässt er sich auch von Hand starten und anhalten, und der Name
AA des Piloten und das Wettbewerbskennzeichen kommen in die Datei.
AW
P course_page
AT Die Kursseite
AA Die Aufgabe: von Leverkusen nach Remscheid und zurück. Die Seite
AA zeigt den nächsten Punkt, Richtung und Entfernung dorthin, den
AA MacCready-Wert, die geschätzte Zeit bis zum Ziel und die
AA verbleibende Zeit.
AW
AE
AT Start
AA Die Schleppmaschine zieht die ASW 19 in die Luft.
P cruise_page
@demoflight_02_takeoff.tst
AA Das KV42 erkennt den Flug und dass das Flugzeug im
AA Abflugzylinder ist: die Aufgabe ist abflugbereit. HELP löscht
AA die Meldung.
AW
B U H
AT Die Reiseflugseite
AA Die meistgeflogene Seite: oben links das Variometer, der
AA MacCready-Wert, der nächste Wendepunkt mit Entfernung (Out) und
AA der Kurskorrektur (Left/Right), der Wind, Höhenmessereinstellung
AA und Höhe, Geschwindigkeit und Kurs über Grund und rechts unten
AA der Endanflug: die Höhe über oder unter dem Gleitpfad.
AW
@demoflight_03_tow.tst
AT Ausklinken
AA In 700 Metern klinkt das Flugzeug aus und sucht einen Aufwind.
AW
AE
AT Der erste Aufwind
@demoflight_04_release.tst
AA Der Pilot beginnt zu kreisen und stellt den Wölbklappenschalter
AA auf Steigen: das KV42 wechselt in den Steigmodus. Variometer und
AA Ton zeigen jetzt das Steigen, und der Mittelwert misst den Bart.
B D F
AW
@demoflight_05_thermal.tst
P heightband_page
AT Die Höhenbänder
AA Wie stark das Steigen in jeder Höhe war: die Bänder dieses Flugs
AA mit dem MacCready-Wert und dem mittleren Steigen dieses Barts.
AW
P FLARM_targets_page
@demoflight_06_joins.tst
AT FLARM-Verkehr
AA Ein zweites Segelflugzeug kreist im selben Bart. Die FLARM-Seite
AA zeigt es als Radarbild um das eigene Flugzeug, mit Entfernung,
AA Höhe und Steigen. Der Cursorknopf wählt ein Ziel aus.
AW
@demoflight_07_flarm.tst
AT Kollisionswarnung
AA Das andere Flugzeug schneidet quer durch den Kreis auf uns zu.
AA FLARM schlägt Alarm, und das KV42 zeigt sofort mit Warnton die
AA Kollisionsseite: in welcher Richtung die Gefahr liegt (als
AA Uhrzeit), wie weit entfernt und wie viel höher.
AW
@demoflight_08_flarm2.tst
AA Die Gefahr ist vorbei: das KV42 kehrt zur vorherigen Seite
AA zurück.
AW
@demoflight_09_climb.tst
B U F
P windMeasurement_page
AT Wind
AA Während das Flugzeug kreist, misst das KV42 den Wind aus der
AA Versetzung der Kreise. Sobald es genug davon hat, zeigt die
AA Windseite den Wind in jedem Höhenband, wie sicher er ist, und den
AA Gegenwind auf Kurs; ENTER übernimmt ihn für den Endanflug.
AW
AE
AT Ausflug und Abflug
AA Oben im Bart stellt der Pilot den Wölbklappenschalter auf
AA Reiseflug und fliegt zum Abflug.
P cruise_page
@demoflight_10_start.tst
AA Das Flugzeug hat den Abflugzylinder verlassen. Das KV42 fragt,
AA ob das der Abflug ist: ENTER startet die Aufgabe, und die
AA Abflugzeit wird aufgezeichnet.
AW
B U E
AA Das KV42 zeigt die Abflugzeit; HELP löscht die Meldung.
AW
B U H
P timer_page
AT Die Zeitenseite
AA Die Abflugzeit, die Zeit auf Strecke und das Abflugzeitfenster.
AW
P custom_page
AT Sollfahrt
AA Im Reiseflug zeigt die eigene Seite den Sollfahrtbalken: Pfeile
AA nach oben heißen langsamer fliegen im Steigen, nach unten
AA schneller im Sinken.
@demoflight_11_depart.tst
AW
AT Luftraumwarnung
AA Voraus liegt ein Sperrgebiet. Das KV42 warnt, wenn die Grenze
AA eines Luftraums weniger als 3 km oder 90 Sekunden voraus liegt,
AA mit Namen, Zeit und Entfernung. ENTER zeigt die Karte.
AW
B U E
P map_page
AT Die Kartenseite
AA Die bewegte Karte: das Flugzeug, die Aufgabe und die Lufträume
AA ringsum, dazu die nächsten Landemöglichkeiten, wenn sie in
AA Reichweite sind.
AW
AE
AT Vier Stunden später
AA Nach den Wendepunkten der langen Aufgabe kommt das Flugzeug
AA zurück in Richtung Remscheid. Die Vorführung springt zum letzten
AA Aufwind des Flugs: der Pilot kreist wieder, der
AA Wölbklappenschalter steht auf Steigen.
AW
B D F
P tall_page
: monkey_finish_alt 19900
C monkey_distance_out
V 310
AT Die einfache Endanflugseite
AA Ein Endanflug in großen Ziffern, ohne Aufgabe: der Pilot stellt
AA die Entfernung (OUT, hier 31 km), den Gegenwind und die Zielhöhe
AA (Fin) ein und liest die Höhe über oder unter dem Gleitpfad beim
AA eingestellten MacCready-Wert ab.
AW
P cruise_page
@demoflight_12_lastclimb.tst
AT Steigen bis zum Endanflug
AA Auf der Reiseflugseite ist die Zahl rechts unten der Endanflug
AA über den Rest der Aufgabe: Remscheid, dann Leverkusen. Das
AA Flugzeug ist noch unter dem Gleitpfad und steigt weiter.
AW
@demoflight_13_finalglide.tst
AA Oben im Bart ist die Zahl fast bis zum Gleitpfad gestiegen. Der
AA Pilot fliegt ab, hält die Sollfahrt und behält sie im Auge.
AW
P predictions_page
AT Der Gleitzahlrechner
AA Die für die Entfernung nötige Gleitzahl, dazu die erwartete
AA Geschwindigkeit und die Sollfahrt beim eingestellten
AA MacCready-Wert.
AW
B U F
P course_page
@demoflight_14_approach.tst
AT Kurz vor dem Wendepunkt
AA Zwei Minuten vor Remscheid bittet das KV42 den Piloten, bei der
AA Ankunft ENTER zu drücken. Der Wendepunktzylinder wird aber auch
AA überwacht, also überlässt HELP dem Logger die Wende.
AW
B U H
@demoflight_15_remscheid.tst
AT Wendepunkt
AA Im Wendepunktzylinder: das KV42 zeichnet die Wende auf, und die
AA Kursseite zeigt zum Ziel Leverkusen.
AW
B U H
AT Die Windfrage
AA An jedem Wendepunkt vergleicht das KV42, wo das Flugzeug ist und
AA wohin Fahrt und Steuerkurs allein es seit dem letzten Punkt
AA gebracht hätten, und bietet den Wind an, der den Unterschied
AA erklärt. Die Vorführung hat vier Stunden des Flugs
AA übersprungen; das verdirbt die Schätzung, also behält HELP den
AA eingestellten Wind.
AW
B U H
AE
AT Endanflug
AA Nach Remscheid fliegt das Flugzeug heim nach Leverkusen. In
AA guter Luft steigt die Zahl des Endanflugs: das Flugzeug gewinnt
AA gegenüber dem Gleitpfad.
P cruise_page
@demoflight_16_glide.tst
AW
AA Wieder das Sperrgebiet, jetzt im Endanflug. Der Pilot dreht nach
AA Süden und fliegt daran vorbei.
AW
B U H
P contingency_page
: contingencyOrder1 1
: contingencyOrder2 2
AT Ausweichplätze
AA Die Landemöglichkeiten rund um das Flugzeug: der Werteknopf auf
AA der Nummer blättert durch sie, 1 ist die nächste. Jede zeigt
AA Richtung, Entfernung und die Höhe über der Ankunftshöhe; "Go"
AA macht sie zum neuen Ziel und hebt die Aufgabe zum Zurückholen
AA auf.
AW
P cruise_page
@demoflight_17_airspace.tst
AA Die Zahl des Endanflugs ist jetzt über null: das Flugzeug
AA erreicht das Ziel mit Höhenreserve.
AW
P stats_page
@demoflight_18_finish.tst
AT Ziel
AA Im Zielzylinder ist die Aufgabe erfüllt. Das KV42 bietet den
AA Wind an, den es auf dem letzten Schenkel ermittelt hat; ENTER
AA übernimmt ihn.
AW
B U E
AA Dann bestätigt das KV42 die Zielankunft; HELP löscht die
AA Meldung.
AW
B U H
AT Die Statistikseite
AA Die Bilanz der Aufgabe: Strecke, Zeit, der Anteil der Kreiszeit,
AA die Geschwindigkeit und das mittlere Steigen.
AW
AE
AT Landung
P cruise_page
@demoflight_19_landing.tst
AA Die ASW 19 ist in Leverkusen gelandet.
AW
P datalogger_page
AT Der Flug wird gesichert
AA Nach der Landung hält der Pilot den Logger an: Cursorknopf auf
AA Stop, dann ENTER. Der Flug kommt als IGC-Datei auf den PC (File,
AA Save Flight as IGC) oder über die Verbindungsseiten.
C datalog_startStopButton
B U E
AW
P rules_page
: competitionRules 1
P AAT_setup_page
AT Die Seite der Area-Aufgabe
AA Stehen die Regeln auf Area-Aufgabe (AAT), bietet das KV42 diese
AA Seite an: hier wird jedes Wendegebiet mit Punkt, Form, Radialen,
AA kleinstem und größtem Radius eingerichtet. Die Gebiete treten
AA dann an die Stelle der Wendepunkte der Aufgabe.
AW
P rules_page
: competitionRules 0
P PCLink_page
AT Die PC-Verbindung
AA Überträgt den Flug zum PC und lädt von dort eine
AA Geländedatenbank.
AW
P USBLink_page
AT Die USB-Verbindung
AA Speichert den Flug auf einem USB-Stick und lädt von dort eine
AA Geländedatenbank oder neue Software.
AW
AE
AT Ende der Vorführung
AA Mit Experiment probieren Sie das KV42 selbst aus; über das Menü
AA File beenden Sie das Programm.
AW
AR
