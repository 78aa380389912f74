#include "links/gps_send.h"

#include <cstring>

#include "core/debuglog.h"
#include "links/nmea_checksum.h"
#include "links/serial_stream.h"

void gps_sendSentence(char* text) {
    nmea_addChecksum(text);
    const int length = int(std::strlen(text));
    XXXprintf("; Send to GPS: %*.*s\n", length - 2, length - 2, text);
    if (GPSserialStreamHandle != BadSerialStreamHandle)
        nss_writeSerialStream(GPSserialStreamHandle, text, uint32_t(length));
}
