// The --nmea-out port: what its switch accepts, and that the port passes
// whole lines, never waits for a client and lets go of clients that leave.
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>

#include <gtest/gtest.h>

#include "simworld/nmea_out_port.h"

namespace {

// Each row gives the text, whether parsing must succeed and, if it does, the kind, port and wait
// flag. Every refused text must also leave an error message.
TEST(NmeaOutSpecTest, AcceptsTcpPortsAndThePseudoTerminal) {
    struct Case {
        const char* text;
        bool ok;
        NmeaOutSpec::Kind kind;
        int port;
        bool wait;
    };
    // The table demands ports from 1 to 65535 written without leading zeros, signs or trailing
    // characters. ",wait" is accepted only in full and only after a TCP port, and only "tcp" and
    // "pty" are known.
    const Case cases[] = {
        {"tcp:5555", true, NmeaOutSpec::Kind::Tcp, 5555, false},
        {"tcp:1,wait", true, NmeaOutSpec::Kind::Tcp, 1, true},
        {"tcp:65535", true, NmeaOutSpec::Kind::Tcp, 65535, false},
        {"pty", true, NmeaOutSpec::Kind::Pty, 0, false},
        {"tcp:", false, {}, 0, false},
        {"tcp:0", false, {}, 0, false},
        {"tcp:65536", false, {}, 0, false},
        {"tcp:000005555", false, {}, 0, false},
        {"tcp:-1", false, {}, 0, false},
        {"tcp:55a", false, {}, 0, false},
        {"tcp:5555,wai", false, {}, 0, false},
        {"tcp:,wait", false, {}, 0, false},
        {"tcp:5555 ", false, {}, 0, false},
        {"udp:5555", false, {}, 0, false},
        {"pty,wait", false, {}, 0, false},
        {"", false, {}, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string error;
        const auto spec = parseNmeaOutSpec(c.text, &error);
        // ASSERT ends the test on a mismatch, so spec is dereferenced below only when parsing
        // succeeded.
        ASSERT_EQ(spec.has_value(), c.ok);
        if (!c.ok) {
            EXPECT_FALSE(error.empty());
            continue;
        }
        EXPECT_EQ(spec->kind, c.kind);
        EXPECT_EQ(spec->port, c.port);
        EXPECT_EQ(spec->wait, c.wait);
    }
}

// Binding to port 0 lets the system pick a free loopback port. Closing the socket hands the number
// back so the port under test can bind it.
int freePort() {
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t n = sizeof a;
    ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &n);
    ::close(s);
    return ntohs(a.sin_port);
}

// A nonzero receiveBuffer is set before connecting, so the client accepts little and the sender
// backs up quickly.
int connectTo(int port, int receiveBuffer = 0) {
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    if (receiveBuffer) ::setsockopt(s, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(uint16_t(port));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    EXPECT_EQ(::connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
    return s;
}

// What has arrived at a client within a short while.
std::string received(int fd) {
    std::string text;
    char buffer[4096];
    pollfd p{fd, POLLIN, 0};
    // Gathers until 200 ms pass with nothing readable, or until the peer closes or recv fails.
    while (::poll(&p, 1, 200) > 0) {
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0) break;
        text.append(buffer, size_t(n));
    }
    return text;
}

class NmeaOutPortTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        // wait is false, so open returns without a client. Each test gets its own free port.
        port_ = NmeaOutPort::open(NmeaOutSpec{NmeaOutSpec::Kind::Tcp, freePort(), false}, &error);
        ASSERT_TRUE(port_) << error;
    }
    int portNumber() const { return std::stoi(port_->name().substr(port_->name().find(':') + 1)); }
    std::unique_ptr<NmeaOutPort> port_;
};

TEST_F(NmeaOutPortTest, ClientsGetWholeLinesFromWhenTheyCame) {
    EXPECT_EQ(port_->name().rfind("127.0.0.1:", 0), 0u);
    port_->write("$EARLY*00\r\n", 11);  // nobody there yet
    const int a = connectTo(portNumber());
    // waitForClient takes up a, and the following service() takes up b, as the count of two shows.
    ASSERT_TRUE(port_->waitForClient(1000));
    const int b = connectTo(portNumber());
    port_->service();
    EXPECT_EQ(port_->clientCount(), 2u);
    // A line goes out only when it is complete.
    port_->write("$GPRMC,1", 8);
    // The 8 bytes have no line end yet, so nothing is sent.
    EXPECT_EQ(received(a), "");
    // The line is completed and goes out with the next full one. The trailing "$PART" stays held,
    // and "$EARLY", written before anyone connected, reaches neither client.
    port_->write("23*00\r\n$PZVA,SET,1013.0*42\r\n$PART", 34);
    const std::string both = "$GPRMC,123*00\r\n$PZVA,SET,1013.0*42\r\n";
    EXPECT_EQ(received(a), both);
    EXPECT_EQ(received(b), both);
    ::close(a);
    ::close(b);
}

TEST_F(NmeaOutPortTest, AClientThatDoesNotReadLosesWholeLinesAndStallsNothing) {
    // A 1024-byte receive buffer makes this client fall behind fast.
    const int slow = connectTo(portNumber(), 1024);
    ASSERT_TRUE(port_->waitForClient(1000));
    const std::string line = "$GPGGA,094503,5100.665,N,00700.600,E,1,08,1.0,44.0,M,0.0,M,,*40\r\n";
    // Far more than the socket buffers and the backlog together hold.
    for (int i = 0; i < 100000; ++i) port_->write(line.data(), line.size());
    // Lines that do not fit are dropped and counted, rather than making write wait.
    EXPECT_GT(port_->droppedLines(), 0u);
    std::string got;
    // Reading in turns with service() lets the port send what it still holds. The loop ends at the
    // first 200 ms in which nothing arrives.
    for (std::string part; !(part = received(slow)).empty();) {
        got += part;
        port_->service();
    }
    ASSERT_FALSE(got.empty());
    EXPECT_EQ(got.size() % line.size(), 0u) << "only whole lines";
    // Every chunk must be the sample line intact, so no line was cut where dropping began.
    for (size_t at = 0; at < got.size(); at += line.size()) ASSERT_EQ(got.compare(at, line.size(), line), 0);
    ::close(slow);
}

TEST_F(NmeaOutPortTest, AClientThatLeavesIsLetGo) {
    const int gone = connectTo(portNumber());
    ASSERT_TRUE(port_->waitForClient(1000));
    ::close(gone);
    // Writing to the departed client is what lets the port notice it left. Up to 50 tries 10 ms
    // apart give it about half a second.
    for (int i = 0; i < 50 && port_->clientCount() > 0; ++i) {
        port_->write("$GPRMC*00\r\n", 11);  // no SIGPIPE: the test would end here
        ::usleep(10000);
    }
    EXPECT_EQ(port_->clientCount(), 0u);
}

// No client connects, so the 50 ms wait must return false.
TEST_F(NmeaOutPortTest, WaitingForAClientEndsAfterItsTime) { EXPECT_FALSE(port_->waitForClient(50)); }

TEST(NmeaOutPtyTest, APseudoTerminalCarriesTheLinesUnchanged) {
    std::string error;
    auto port = NmeaOutPort::open(NmeaOutSpec{NmeaOutSpec::Kind::Pty, 0, false}, &error);
    ASSERT_TRUE(port) << error;
    // The name is the device path of the terminal's other end, which the test opens as a reader.
    EXPECT_EQ(port->name().rfind("/dev/pts/", 0), 0u) << port->name();
    // O_NOCTTY keeps the terminal from becoming the test process's controlling terminal.
    const int reader = ::open(port->name().c_str(), O_RDONLY | O_NOCTTY);
    ASSERT_GE(reader, 0);
    port->write("$GPRMC,1*00\r\n", 13);
    char buffer[64] = {};
    pollfd p{reader, POLLIN, 0};
    ASSERT_GT(::poll(&p, 1, 1000), 0);
    EXPECT_EQ(std::string(buffer, size_t(::read(reader, buffer, sizeof buffer))), "$GPRMC,1*00\r\n");
    ::close(reader);
    // Nobody reading: writing goes on without waiting.
    for (int i = 0; i < 10000; ++i) port->write("$GPGGA,1*00\r\n", 13);
    // With the reader closed the lines cannot be delivered, so they are dropped and counted
    // instead of blocking.
    EXPECT_GT(port->droppedLines(), 0u);
}

}  // namespace
