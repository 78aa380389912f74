// The sentence builder: each piece as it is appended, the checksum and line
// end, the 100-character limit, and sending on the GPS stream.
#include <cstdio>
#include <functional>
#include <string>

#include "core/navstruc.h"
#include "links/gps_send.h"
#include "links/sentence_builder.h"
#include "links/serial_stream.h"
#include "test_host.h"

namespace {

// The NMEA checksum computed here, independently of the instrument's code.
std::string withChecksum(const std::string& body) {
    unsigned sum = 0;
    for (size_t k = 1; k < body.size(); ++k) sum ^= static_cast<unsigned char>(body[k]);
    char hex[8];
    std::snprintf(hex, sizeof hex, "*%02X\r\n", sum);
    return body + hex;
}

class SentenceBuilderTest : public InstrumentTest {};

TEST_F(SentenceBuilderTest, PiecesAppendInTheirFormats) {
    struct Case {
        const char* name;
        std::function<void(SentenceBuilder&)> add;
        const char* expected;  // after "$X,"
    };
    // Positions in 1/100 arc-second: 360000 per degree, 6000 per minute.
    const int32_t lat4807 = (48 * 60 + 7) * 6000 + 228;           // 48 deg 07.038 min
    const int32_t lon12323 = (123 * 60 + 23) * 6000 + 3600;       // 123 deg 23.600 min
    const Case cases[] = {
        {"character", [](SentenceBuilder& b) { b.character('Q'); }, "Q"},
        {"comma", [](SentenceBuilder& b) { b.comma(); }, ","},
        {"negative integer", [](SentenceBuilder& b) { b.integer(-42); }, "-42"},
        {"long integer", [](SentenceBuilder& b) { b.longInteger(2147483647L); }, "2147483647"},
        {"value in hundredths", [](SentenceBuilder& b) { b.valueOrBlank(804670); }, "8046,"},
        {"negative value", [](SentenceBuilder& b) { b.valueOrBlank(-150); }, "-1,"},
        {"no value", [](SentenceBuilder& b) { b.valueOrBlank(BIG_AMNT); }, ","},
        {"time of day", [](SentenceBuilder& b) { b.timeOfDay(12 * 3600 + 35 * 60 + 19); }, "123519,"},
        {"midnight", [](SentenceBuilder& b) { b.timeOfDay(0); }, "000000,"},
        {"last second", [](SentenceBuilder& b) { b.timeOfDay(86399); }, "235959,"},
        {"north east", [=](SentenceBuilder& b) { b.position(lat4807, 11 * 360000 + 31 * 6000); },
         "4807.038,N,01131.000,E,"},
        {"south west", [=](SentenceBuilder& b) { b.position(-lat4807, -lon12323); },
         "4807.038,S,12323.600,W,"},
        // Half a thousandth of a minute (3 units) rounds up, less rounds down.
        {"rounding", [](SentenceBuilder& b) { b.position(3, 2); }, "0000.001,N,00000.000,E,"},
        {"separators blanked", [](SentenceBuilder& b) { b.text("A$B*C,D"); }, "A B C D"},
        // Display characters: u umlaut reads "u:", the ticked box "*" (blanked).
        {"display characters", [](SentenceBuilder& b) { b.text("M\xBBN\x94X"); }, "Mu:N X"},
        {"empty text", [](SentenceBuilder& b) { b.text(""); }, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SentenceBuilder b("$X,");
        c.add(b);
        EXPECT_EQ(std::string(b.c_str()), std::string("$X,") + c.expected);
        EXPECT_EQ(b.length(), 3 + std::string(c.expected).size());
    }
}

TEST_F(SentenceBuilderTest, FinishAppendsChecksumAndLineEnd) {
    for (const char* body : {"$PFLAC,R,ID", "$PZVA,SET,1013.0", "$PFLAC,S,ADDWP,0000000N,00000000E,", "$"}) {
        SCOPED_TRACE(body);
        SentenceBuilder b(body);
        b.finish();
        EXPECT_EQ(std::string(b.c_str()), withChecksum(body));
    }
}

TEST_F(SentenceBuilderTest, SetReplacesTheText) {
    SentenceBuilder b("$PZVA,PT,1,LONGNAME,");
    b.set("$PFLAR,0");
    EXPECT_EQ(std::string(b.c_str()), "$PFLAR,0");
    EXPECT_EQ(b.length(), 8u);
}

// A finished sentence uses at most 99 characters of the buffer; one more
// is an assertion and the text is left as it was.
TEST_F(SentenceBuilderTest, TextNeverReachesTheBufferSize) {
    const std::string longest(94, 'A');
    SentenceBuilder fits(("$" + longest.substr(1)).c_str());
    fits.finish();
    EXPECT_EQ(fits.length(), 99u);

    const std::string tooLong = "$" + std::string(94, 'A');
    SentenceBuilder b(tooLong.c_str());
    EXPECT_THROW(b.finish(), AssertionFailure);
    EXPECT_EQ(std::string(b.c_str()), tooLong);
    EXPECT_THROW(SentenceBuilder(std::string(100, 'B').c_str()), AssertionFailure);
    SentenceBuilder text("$");
    EXPECT_THROW(text.text(std::string(120, 'C').c_str()), AssertionFailure);
    EXPECT_LT(text.length(), kSentenceBufferSize);
}

TEST_F(SentenceBuilderTest, SendLogsAndWritesWhenTheStreamIsOpen) {
    SentenceBuilder closed("$PFLAC,S,NMEAOUT,91");
    gps_sendSentence(closed);  // no GPS stream: logged only
    EXPECT_TRUE(testHost.hasLine("; Send to GPS: " + withChecksum("$PFLAC,S,NMEAOUT,91").substr(0, 22)));

    GPSserialStreamHandle = nss_initSerialStream(1, 4800, 8, 1, nss_NO_PARITY, nullptr, 0, 0);
    FILE* log = std::tmpfile();
    nssSim_redirectSerialStream(GPSserialStreamHandle, kNoPort, nullptr, log);
    SentenceBuilder b("$PFLAI,");
    b.append("PILOTEVENT");
    gps_sendSentence(b);
    gps_sendSentence("$PFLAR,0");
    std::fflush(log);
    std::rewind(log);
    std::string written;
    for (int c; (c = std::fgetc(log)) != EOF;) written.push_back(char(c));
    std::fclose(log);
    EXPECT_EQ(written, withChecksum("$PFLAI,PILOTEVENT") + withChecksum("$PFLAR,0"));
    EXPECT_TRUE(testHost.hasLine("; Send to GPS: " + withChecksum("$PFLAR,0").substr(0, 11)));
}

}  // namespace
