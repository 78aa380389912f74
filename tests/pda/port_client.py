"""Clients of kv42sim's --nmea-out port, good and bad.
  port_client.py good PORT OUT      read everything until the port closes, into OUT
  port_client.py slow PORT          connect with a tiny receive buffer and never read
  port_client.py quitter PORT       read a little, then hang up
  port_client.py pty DEVICE OUT     read the pseudo-terminal until it closes, into OUT
A client prints "connected" once it is there."""
import os
import socket
import sys
import time


def connect(port, receive_buffer=None):
    s = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    if receive_buffer:
        s.setsockopt(socket.SOL_SOCKET, socket.SO_RCVBUF, receive_buffer)
    for _ in range(100):
        try:
            s.connect(("127.0.0.1", int(port)))
            print("connected", flush=True)
            return s
        except ConnectionRefusedError:
            time.sleep(0.05)
    sys.exit("cannot connect")


mode = sys.argv[1]
if mode == "good":
    s = connect(sys.argv[2])
    with open(sys.argv[3], "wb") as out:
        while data := s.recv(65536):
            out.write(data)
elif mode == "slow":
    s = connect(sys.argv[2], receive_buffer=1024)
    time.sleep(3600)  # killed by the test when the run is over
elif mode == "quitter":
    s = connect(sys.argv[2])
    got = 0
    while got < 2000:
        got += len(s.recv(500))
    s.close()
elif mode == "pty":
    fd = os.open(sys.argv[2], os.O_RDONLY | os.O_NOCTTY)
    print("connected", flush=True)
    with open(sys.argv[3], "wb") as out:
        while True:
            try:
                data = os.read(fd, 65536)
            except OSError:  # the other end closed
                break
            if not data:
                break
            out.write(data)
else:
    sys.exit("unknown mode " + mode)
