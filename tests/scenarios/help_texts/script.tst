! help texts come back as the error text of the command
?
H
k
B
B X E
B U Q
D
D D
D Q
F
F Q
G
G Q
G F
G L
I
I Q 3
IX
IX Q
IX P 1000
Q
Q Z
P ?
