// Serial streams: lending a port, the read limit, end of file, the PC port
// placeholder and the handle checks.
#include <cstdio>
#include <string>
#include <vector>

#include "links/serial_stream.h"
#include "test_host.h"

namespace {

// Holds the arguments passed to recordBorrow, in call order; the tests below see 0 when a port is
// lent and 1 when it is given back. The vector is global, so SetUp empties it before each test.
std::vector<int> borrowCalls;
void recordBorrow(int returned) { borrowCalls.push_back(returned); }

class SerialStreamTest : public InstrumentTest {
protected:
    void SetUp() override {
        InstrumentTest::SetUp();
        borrowCalls.clear();
    }
    // Opens a stream on embedded port 1 at 4800 baud, 8 data bits, 1 stop bit and no parity. Only
    // a stream opened with a callback can lend its port to a later stream on the same port.
    uint8_t openPort1(nss_BorrowCallback cb = nullptr) {
        return nss_initSerialStream(1, 4800, 8, 1, nss_NO_PARITY, cb, 0, 0);
    }
    // Returns a temporary file holding bytes, rewound so the first read starts at its beginning;
    // the caller closes it.
    static FILE* fileWith(const std::string& bytes) {
        FILE* f = std::tmpfile();
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::rewind(f);
        return f;
    }
};

TEST_F(SerialStreamTest, OpeningLogsThePortSettings) {
    EXPECT_EQ(openPort1(), 0);
    EXPECT_TRUE(testHost.hasLine(";Embedded serial port 1 set to: 4800 baud 8 data 1 stop NO_PARITY"));
}

TEST_F(SerialStreamTest, SecondStreamBorrowsThePortAndGivesItBack) {
    uint8_t gps = openPort1(recordBorrow);
    // Port 1 is already held by stream 0, which has a callback, so the new stream gets handle 1
    // and stream 0 is called with 0 and marked borrowed.
    uint8_t other = openPort1();
    EXPECT_EQ(other, 1);
    EXPECT_EQ(borrowCalls, std::vector<int>{0});
    EXPECT_TRUE(nss_stream(gps)->currentlyBorrowed);
    EXPECT_TRUE(testHost.hasLine(";nss_initSerialStream borrowed port 1 from stream 0"));

    testHost.lines.clear();
    // Releasing the borrower calls the lender back with 1, clears its borrowed mark, frees the
    // handle and reapplies the lender's port settings, which are logged again.
    nss_releaseSerialStream(other);
    EXPECT_EQ(borrowCalls, (std::vector<int>{0, 1}));
    EXPECT_FALSE(nss_stream(gps)->currentlyBorrowed);
    EXPECT_EQ(nss_stream(other), nullptr);
    EXPECT_TRUE(testHost.hasLine(";nss_releaseSerialStream returning port 1 to stream 0"));
    EXPECT_TRUE(testHost.hasLine(";Embedded serial port 1 set to: 4800 baud 8 data 1 stop NO_PARITY"));
}

TEST_F(SerialStreamTest, PortWithoutBorrowCallbackCannotBeBorrowed) {
    openPort1();
    EXPECT_EQ(openPort1(), BadSerialStreamHandle);
    EXPECT_TRUE(testHost.hasLine("& RS232 port 1 is in use and cannot be borrowed"));
}

TEST_F(SerialStreamTest, FullTableRefusesAndReturnsTheBorrowedPort) {
    // Each new stream borrows from the newest lender in the chain.
    for (int i = 0; i < kSerialStreamCount; ++i) ASSERT_EQ(openPort1(recordBorrow), i);
    borrowCalls.clear();
    // With every table entry taken, the next open fails, yet the lender's callback is still called
    // twice and stream 4 is left unborrowed.
    EXPECT_EQ(openPort1(recordBorrow), BadSerialStreamHandle);
    EXPECT_TRUE(testHost.hasLine("& no more NAV serial streams available !"));
    EXPECT_EQ(borrowCalls, (std::vector<int>{0, 1}));  // lent, then given back at once
    EXPECT_FALSE(nss_stream(4)->currentlyBorrowed);
}

TEST_F(SerialStreamTest, ReadIsCutToTheBlockLimit) {
    uint8_t h = openPort1();
    FILE* in = fileWith(std::string(600, 'x'));
    nssSim_redirectSerialStream(h, kNoPort, in, nullptr);
    // The 60-byte limit cuts the read even though the buffer holds 512 bytes and the file 600.
    nssSim_setBlockInputLimit(h, 60, 0);
    uint8_t buffer[512];
    uint32_t got = 0;
    nss_readSerialStream(h, buffer, sizeof buffer, &got);
    EXPECT_EQ(got, 60u);
    std::fclose(in);
}

TEST_F(SerialStreamTest, SuccessiveReadsDeliverTheFileInOrder) {
    std::string bytes;
    // Each of the 250 bytes has a different value, so any reordering or repetition would show in
    // delivered.
    for (int i = 0; i < 250; ++i) bytes += char(i);
    uint8_t h = openPort1();
    FILE* in = fileWith(bytes);
    nssSim_redirectSerialStream(h, kNoPort, in, nullptr);
    nssSim_setBlockInputLimit(h, 60, 0);
    std::string delivered;
    std::vector<uint32_t> sizes;
    for (int i = 0; i < 6; ++i) {
        uint8_t buffer[100];
        uint32_t got = 0;
        nss_readSerialStream(h, buffer, i == 2 ? 17 : sizeof buffer, &got);  // a smaller buffer cuts too
        delivered.append(reinterpret_cast<const char*>(buffer), got);
        sizes.push_back(got);
    }
    // 60 + 60 + 17 + 60 + 53 = 250: the 17-byte buffer cuts the third read, the fifth gets what is
    // left and the sixth gets nothing.
    EXPECT_EQ(sizes, (std::vector<uint32_t>{60, 60, 17, 60, 53, 0}));
    EXPECT_EQ(delivered, bytes);
    std::fclose(in);
}

TEST_F(SerialStreamTest, EndOfFileIsLoggedOnceAndThenNothingIsRead) {
    uint8_t h = openPort1();
    FILE* in = fileWith(std::string(100, 'x'));
    nssSim_redirectSerialStream(h, kNoPort, in, nullptr);
    nssSim_setBlockInputLimit(h, 60, 0);
    uint8_t buffer[512];
    uint32_t got = 0;
    const std::string eofLine = "; EOF reached in (RS-232 simulation) input file.";
    nss_readSerialStream(h, buffer, sizeof buffer, &got);
    EXPECT_EQ(got, 60u);
    EXPECT_FALSE(testHost.hasLine(eofLine));
    // The read that reaches the end of the 100 bytes returns the remaining 40 and logs end of
    // file.
    nss_readSerialStream(h, buffer, sizeof buffer, &got);
    EXPECT_EQ(got, 40u);
    EXPECT_TRUE(testHost.hasLine(eofLine));
    testHost.lines.clear();
    // After end of file, a read returns 0 bytes, puts 0 in the buffer's first byte and logs
    // nothing further.
    nss_readSerialStream(h, buffer, sizeof buffer, &got);
    EXPECT_EQ(got, 0u);
    EXPECT_EQ(buffer[0], 0);
    EXPECT_FALSE(testHost.hasLine(eofLine));

    std::rewind(in);  // redirecting again clears the end-of-file mark
    nssSim_redirectSerialStream(h, kNoPort, in, nullptr);
    nss_readSerialStream(h, buffer, sizeof buffer, &got);
    EXPECT_EQ(got, 60u);
    std::fclose(in);
}

TEST_F(SerialStreamTest, ThrottleDeliversOnlyEveryFewCalls) {
    uint8_t h = openPort1();
    FILE* in = fileWith(std::string(100, 'x'));
    nssSim_redirectSerialStream(h, kNoPort, in, nullptr);
    // With a limit of 1 and throttle 2, three calls return nothing and every fourth returns one
    // byte, which gives the pattern 00010001.
    nssSim_setBlockInputLimit(h, 1, 2);
    uint8_t buffer[8];
    uint32_t got = 0;
    std::string pattern;
    for (int i = 0; i < 8; ++i) {
        nss_readSerialStream(h, buffer, sizeof buffer, &got);
        pattern += char('0' + got);
    }
    EXPECT_EQ(pattern, "00010001");
    std::fclose(in);
}

TEST_F(SerialStreamTest, WritesAreCopiedToTheOutputFile) {
    uint8_t h = openPort1();
    FILE* out = std::tmpfile();
    nssSim_redirectSerialStream(h, kNoPort, nullptr, out);
    EXPECT_TRUE(nss_OK_to_Write(h, 5));
    nss_writeSerialStream(h, "hello", 5);
    std::rewind(out);
    // Zeroing text lets the five bytes read back compare as a terminated string.
    char text[16] = {};
    EXPECT_EQ(std::fread(text, 1, sizeof text, out), 5u);
    EXPECT_STREQ(text, "hello");
    std::fclose(out);
}

TEST_F(SerialStreamTest, OnlyOnePcComPortAtATime) {
    uint8_t h = openPort1();
    nssSim_redirectSerialStream(h, 0, nullptr, nullptr);
    EXPECT_EQ(nss_stream(h)->pcPort, 0);
    EXPECT_TRUE(testHost.hasLine("; Embedded port 1 simulated with PC port COM1"));

    // A second PC port is refused with an error and leaves the stream with kNoPort; asking for
    // port 0 again afterwards succeeds.
    nssSim_redirectSerialStream(h, 1, nullptr, nullptr);
    EXPECT_TRUE(testHost.hasLine("& Only one PC com port can be used at any time."));
    EXPECT_EQ(nss_stream(h)->pcPort, kNoPort);

    testHost.lines.clear();
    nssSim_redirectSerialStream(h, 0, nullptr, nullptr);
    int com = -1;
    EXPECT_TRUE(nss_pcPortExists(&com));
    EXPECT_EQ(com, 0);
    EXPECT_TRUE(testHost.hasLine("; Embedded port 1 simulated with PC port COM1"));

    nssSim_redirectSerialStream(h, kNoPort, nullptr, nullptr);  // no port: object destroyed
    EXPECT_FALSE(nss_pcPortExists());
}

TEST_F(SerialStreamTest, BadAndStaleHandlesAreFatal) {
    uint8_t buffer[4];
    uint32_t got;
    // Handle 7 was never opened: the error is logged before the assertion, and the assertion line
    // is the last one logged.
    EXPECT_THROW(nss_readSerialStream(7, buffer, 4, &got), AssertionFailure);
    EXPECT_TRUE(testHost.hasLine("& nss_readSerialStream: bogus stream handle"));
    EXPECT_EQ(testHost.lines.back().rfind("ASSERT failed: streamOK, file serial_stream.cpp", 0), 0u);

    uint8_t h = openPort1();
    nss_releaseSerialStream(h);
    // A released handle is stale, so releasing it a second time asserts.
    EXPECT_THROW(nss_releaseSerialStream(h), AssertionFailure);
    EXPECT_TRUE(testHost.hasLine("& nss_releaseSerialStream: stream returned twice ?"));

    EXPECT_THROW(nssSim_setBlockInputLimit(3, 60, 0), AssertionFailure);
    EXPECT_NE(testHost.lines.back().find("handleIsOK(streamHandle, \"nssSim_setBlockInputLimit\")"),
              std::string::npos);
}

TEST_F(SerialStreamTest, OnlyPortOneAtEightNoneOneIsSimulated) {
    // Only port 1 with 8 data bits can be simulated, and any other port or data-bit count asserts;
    // the speed can still change, and the new speed is logged.
    EXPECT_THROW(nss_initSerialStream(2, 4800, 8, 1, nss_NO_PARITY, nullptr, 0, 0), AssertionFailure);
    EXPECT_NE(testHost.lines.back().find("streamP->embPort==1"), std::string::npos);
    uint8_t h = openPort1();
    EXPECT_TRUE(nss_speedSerialStream(h, 19200, 8, 1, nss_NO_PARITY));
    EXPECT_TRUE(testHost.hasLine(";Embedded serial port 1 set to: 19200 baud 8 data 1 stop NO_PARITY"));
    EXPECT_THROW(nss_speedSerialStream(h, 19200, 7, 1, nss_NO_PARITY), AssertionFailure);
}

}  // namespace
