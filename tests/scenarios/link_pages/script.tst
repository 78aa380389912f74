! The PC and USB link pages. The USB stick is the folder stick.out
! (kv42sim --usb-stick); the PC is this folder. Saving to the stick stops
! the recorder, closes the flight and numbers the files of the day; the PC
! download writes the flight to the log and counts as saved.
P USBLink_page
D S
! no flight stored yet
C USB_datalog_save_button
B U E
T 1
B U H
! a short flight, recorded with engineering fixes
G P 0 0 90 100
T 1
: datalog_debug_mode 3
G P 0.028 0 90 100
T 1
G P 0.056 0 90 100
T 1
G P 0.084 0 90 100
T 1
G P 0.112 0 90 100
T 1
= datalog_pointsLogged
! saved while recording: the recorder stops
B U E
D S
T 1
B U H
= datalog_status
= datalog_debug_mode
! saved again: the second flight number of the day
B U E
T 1
B U H
! no database and no software on the stick
C USB_load_database_filename
B U E
T 1
B U H
C USB_load_KV42_software_button
B U E
T 1
B U H
P PCLink_page
D S
C pcl_datalog_download_button
B U E
T 1
B U H
= datalog_status
C pcl_load_database_filename
B U E
T 1
B U H
C pcl_load_testDataLog_button
B U E
T 1
B U H
C pcl_finished_button
B U E
T 1
B U H
