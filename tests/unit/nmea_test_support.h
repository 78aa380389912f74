#pragma once
// Feeds NMEA text to the reader through the GPS stream, as the G F command does.
#include <cstdio>
#include <string>

#include "links/nmea_checksum.h"
#include "links/nmea_read.h"
#include "links/serial_stream.h"
#include "test_host.h"

// "$BODY*hh\r\n" with a correct checksum.
inline std::string nmeaSentence(const std::string& body) {
    char text[300];
    std::snprintf(text, sizeof text - 8, "$%s", body.c_str());
    nmea_addChecksum(text);
    return text;
}

class NMEAReaderTest : public InstrumentTest {
protected:
    FILE* input = nullptr;
    FILE* output = nullptr;

    void SetUp() override {
        InstrumentTest::SetUp();
        GPSserialStreamHandle = nss_initSerialStream(1, 4800, 8, 1, nss_NO_PARITY, nullptr, 0, 0);
        NMEA_init();
    }
    void TearDown() override {
        if (input) std::fclose(input);
        if (output) std::fclose(output);
        InstrumentTest::TearDown();
    }
    // Attaches bytes as the stream's input (and a fresh output log).
    void attach(const std::string& bytes) {
        if (input) std::fclose(input);
        input = std::tmpfile();
        std::fwrite(bytes.data(), 1, bytes.size(), input);
        std::rewind(input);
        if (!output) output = std::tmpfile();
        nssSim_redirectSerialStream(GPSserialStreamHandle, kNoPort, input, output);
    }
    // Polls until the input is used up (at most limit polls).
    int pollAll(int32_t now = 0, int limit = 100000) {
        int polls = 0;
        while (polls < limit && !nss_stream(GPSserialStreamHandle)->atEOF) {
            NMEA_poll(now);
            ++polls;
        }
        return polls;
    }
    void feed(const std::string& bytes, int32_t now = 0) {
        attach(bytes);
        pollAll(now);
    }
    std::string outputText() {
        std::fflush(output);
        std::rewind(output);
        std::string all;
        int c;
        while ((c = std::fgetc(output)) != EOF) all.push_back(char(c));
        return all;
    }
};
