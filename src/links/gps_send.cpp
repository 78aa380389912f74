/*
 * Finishes a sentence with checksum and line end, logs it without CR LF, and writes it to the GPS
 * serial stream only while that stream's handle is open.
 */
#include "links/gps_send.h"

#include "core/debuglog.h"
#include "links/serial_stream.h"

namespace {
constexpr int kLineEndLength = 2;  // CR LF, left out of the log line
}

void gps_sendSentence(SentenceBuilder& sentence) {
    sentence.finish();
    const int length = int(sentence.length());
    // With both width and precision set to length minus 2, exactly the text before CR LF is
    // printed.
    XXXprintf("; Send to GPS: %*.*s\n", length - kLineEndLength, length - kLineEndLength, sentence.c_str());
    if (GPSserialStreamHandle != BadSerialStreamHandle)
        nss_writeSerialStream(GPSserialStreamHandle, sentence.c_str(), uint32_t(length));
}

void gps_sendSentence(const char* text) {
    SentenceBuilder sentence(text);
    gps_sendSentence(sentence);
}
