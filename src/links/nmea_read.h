#pragma once
// NMEA input: frames the GPS stream's bytes into sentences, checks their
// checksums and hands each good sentence on by its address (position
// sentences fill the GPS fix record, FLARM sentences go to the FLARM module,
// the instrument's own PZVA sentences carry calibration and hello).
#include <cstdint>

#include "links/nmea_sentence.h"

constexpr int NSS_REQD_RECEIVE_LENGTH = 256;
constexpr int kNMEAMaxSentence = 250;     // a sentence must fit within this many bytes
constexpr uint32_t kNMEABytesPerRead = 60;  // block input limit per navigation cycle

// Counts kept for the diagnosis and the tests.
struct NMEAStatistics {
    uint32_t goodSentences;
    uint32_t badChecksums;
    uint32_t overlongDiscards;  // buffers emptied because no '*' came within 250 bytes
    uint32_t rejectedValues;    // absurd times, dates, positions, speeds or tracks
};

// Initialises the reader on the GPS stream (speed from NMEA_baud_rate, 60
// bytes per read) and clears the framer and the sentence flags.
void NMEA_init();
// One read of the GPS stream, then every complete sentence in arrival order.
// now is the current time_of_day.
void NMEA_poll(int32_t now);

const NMEAStatistics& NMEA_statistics();

// The receiver of PFLA sentences (the FLARM traffic module binds it).
using FlarmSentenceHandler = void (*)(const NMEASentence& sentence);
void NMEA_setFlarmHandler(FlarmSentenceHandler handler);
// The simulated world's listener on every good sentence read, from its '$'
// through the two checksum characters (nullptr: none).
using SentenceObserver = void (*)(const char* text, uint16_t length);
void NMEA_setSentenceObserver(SentenceObserver observer);

// Interprets one good sentence (exposed for the tests and the fuzz target).
void NMEA_interpret(const NMEASentence& sentence, int32_t now);

// The sentence reader as at program start.
void nmeaRead_reset();
