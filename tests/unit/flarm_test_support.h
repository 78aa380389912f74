#pragma once
// A started instrument with FLARM on the GPS stream: FLARM's sentences are
// fed through the stream (one cycle per 60 bytes, no time passing) and what
// the instrument sends back is read from the stream's output log, each
// sentence's checksum checked here, independently of the instrument's code.
#include <cstdio>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/inputs.h"
#include "display/pages.h"
#include "flight/airdata.h"
#include "flight_fixture.h"
#include "links/serial_stream.h"

// "$BODY*hh\r\n" with the checksum computed here.
inline std::string flarmSentence(const std::string& body) {
    unsigned sum = 0;
    for (char c : body) sum ^= static_cast<unsigned char>(c);
    char hex[8];
    std::snprintf(hex, sizeof hex, "*%02X\r\n", sum);
    return "$" + body + hex;
}

// Whether a line ("$...*hh") carries a good checksum; the body without it.
inline bool checksumGood(const std::string& line, std::string* body) {
    const size_t star = line.rfind('*');
    if (line.empty() || line[0] != '$' || star == std::string::npos || star + 3 != line.size()) return false;
    unsigned sum = 0;
    for (size_t k = 1; k < star; ++k) sum ^= static_cast<unsigned char>(line[k]);
    char hex[4];
    std::snprintf(hex, sizeof hex, "%02X", sum);
    *body = line.substr(0, star);
    return line.compare(star + 1, 2, hex) == 0;
}

class FlarmTest : public FlightTest {
protected:
    FILE* input = nullptr;
    FILE* output = nullptr;
    long outputTaken = 0;

    void SetUp() override {
        FlightTest::SetUp();
        ASSERT_NE(GPSserialStreamHandle, BadSerialStreamHandle);
        setValue(&option_enable_FLARM_warning_page, 1);
        setValue(&option_enable_FLARM_targets_page, 1);
        updateOptionalPages();
        output = std::tmpfile();
        attach("");
    }
    void TearDown() override {
        if (GPSserialStreamHandle != BadSerialStreamHandle)
            nssSim_redirectSerialStream(GPSserialStreamHandle, kNoPort, nullptr, nullptr);
        FlightTest::TearDown();
        if (input) std::fclose(input);
        if (output) std::fclose(output);
    }
    void attach(const std::string& bytes) {
        if (input) std::fclose(input);
        input = std::tmpfile();
        std::fwrite(bytes.data(), 1, bytes.size(), input);
        std::rewind(input);
        nssSim_redirectSerialStream(GPSserialStreamHandle, kNoPort, input, output);
    }
    // Feeds raw bytes, running cycles until the stream has taken them all.
    void feedBytes(const std::string& bytes, int seconds = 0) {
        attach(bytes);
        cycle(seconds);
        for (int k = 0; k < 1000 && !nss_stream(GPSserialStreamHandle)->atEOF; ++k) cycle();
    }
    void feed(std::initializer_list<std::string> bodies) {
        std::string bytes;
        for (const std::string& b : bodies) bytes += flarmSentence(b);
        feedBytes(bytes);
    }
    // The sentences sent since the last call, without checksum and line end;
    // a sentence with a bad checksum or line end fails the test.
    std::vector<std::string> sent() {
        std::fflush(output);
        std::fseek(output, outputTaken, SEEK_SET);
        std::string text;
        for (int c; (c = std::fgetc(output)) != EOF;) text.push_back(char(c));
        outputTaken += long(text.size());
        std::vector<std::string> sentences;
        size_t start = 0;
        for (size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
            std::string body;
            EXPECT_TRUE(checksumGood(text.substr(start, end - start), &body)) << text.substr(start, end - start);
            sentences.push_back(body);
        }
        EXPECT_EQ(start, text.size()) << "a sentence without its line end";
        return sentences;
    }
    // FLARM heard and the protocol confirmed; the request it took is read.
    void hearFlarm() {
        feed({"PFLAU,0,0,0,1,0,,0,,,", "PFLAC,A,NMEAOUT,91"});
        sent();
    }
    // The texts of the waiting messages (answering every question with yes),
    // leaving out the GPS's own.
    static std::vector<std::string> pendingTexts() {
        std::vector<std::string> texts;
        for (const std::string& t : takeMessages())
            if (t.find("GPS") == std::string::npos) texts.push_back(t);
        return texts;
    }
    static bool questionQueued(const std::string& text) {
        for (const std::string& t : pendingTexts())
            if (t == text) return true;
        return false;
    }
    // Answers the question with this text; every other waiting text is dismissed.
    static bool answer(const std::string& text, bool yes) {
        bool found = false;
        while (MLText q = currentQuestion()) {
            const bool match = mlText(q) == text;
            found = found || match;
            answerQuestion(match ? yes : true);
        }
        return found;
    }
    void showTargetsPage() {
        selectPage(FLARM_targets_page);
        cycle();
    }
    // ENTER on a button variable, as the button handling raises it.
    void enterButton(NAV_Variable& var) {
        raisePending(&var, 0xF0);
        cycle();
    }
    // The PEV button pressed and released.
    void pressMark() {
        {
            DbLock lock;
            buttonInput[BTN_MARK].upCount = 1;
            buttonInput[BTN_MARK].changed = 0x0F;
        }
        cycle();
    }
    void takeOff() {
        setIndicatedKmh(100);
        airData.inFlight = true;
        cycle();
    }
};
