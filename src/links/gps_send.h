#pragma once
// Sending a sentence to the GPS (and whatever listens on its stream).
#include "links/sentence_builder.h"

// Finishes the sentence ("$..." without checksum) with its checksum and
// CR LF, logs "; Send to GPS: ..." without the line end and writes it to the
// GPS stream when that is open.
void gps_sendSentence(SentenceBuilder& sentence);
// The same for a fixed text.
void gps_sendSentence(const char* text);
