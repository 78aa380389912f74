#pragma once
// Sending a sentence to the GPS (and whatever listens on its stream).

// Finishes text ("$..." without checksum; room for 6 more characters) with
// its checksum and CR LF, logs "; Send to GPS: ..." without the line end and
// writes it to the GPS stream when that is open.
void gps_sendSentence(char* text);
