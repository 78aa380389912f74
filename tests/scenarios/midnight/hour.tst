! nine steps of 400 s: one hour
T 400
T 400
T 400
T 400
T 400
T 400
T 400
T 400
T 400
