#pragma once
// The instrument's GPS stream for a navigation program on the same machine:
// a TCP port on the loopback address (any number of clients) or a
// pseudo-terminal. Writing never waits: a client that does not keep up loses
// whole sentences beyond its backlog, a client that goes away is dropped, and
// the instrument runs on either way.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct NmeaOutSpec {
    enum class Kind { Tcp, Pty };
    Kind kind = Kind::Tcp;
    int port = 0;       // Tcp: 1 to 65535
    bool wait = false;  // Tcp: the run starts once the first client is there
};
// "tcp:PORT", "tcp:PORT,wait" or "pty"; nothing, with the reason in error,
// for anything else.
std::optional<NmeaOutSpec> parseNmeaOutSpec(const std::string& text, std::string* error);

class NmeaOutPort {
public:
    // What a client may have waiting before further sentences are dropped
    // for it: some seconds of output (a pseudo-terminal keeps less, so that
    // a program opening it late starts near the present).
    static constexpr size_t kTcpBacklog = 64 * 1024;
    static constexpr size_t kPtyBacklog = 4 * 1024;

    // Opens the port; nullptr with the reason in error.
    static std::unique_ptr<NmeaOutPort> open(const NmeaOutSpec& spec, std::string* error);
    ~NmeaOutPort();
    NmeaOutPort(const NmeaOutPort&) = delete;
    NmeaOutPort& operator=(const NmeaOutPort&) = delete;

    // "127.0.0.1:PORT" or the pseudo-terminal's device name.
    const std::string& name() const { return name_; }
    bool pseudoTerminal() const { return spec_.kind == NmeaOutSpec::Kind::Pty; }
    // Bytes of the stream: whole lines are queued for every client, and each
    // takes what it can now.
    void write(const char* bytes, size_t length);
    // Takes new clients, drops closed ones, sends what is waiting. Never blocks.
    void service();
    // Waits up to timeoutMs (-1: as long as it takes) for a first client.
    bool waitForClient(int timeoutMs);
    size_t clientCount() const { return clients_.size(); }
    // Lines a client lost because it did not keep up, over all clients.
    uint64_t droppedLines() const { return dropped_; }

private:
    struct Client {
        int fd;
        std::string waiting;  // queued bytes not yet taken
    };
    NmeaOutPort() = default;
    void acceptClients();
    void flush(Client& c);  // a client whose end failed is closed (fd -1)
    void dropClosedClients();

    NmeaOutSpec spec_;
    std::string name_;
    int listenFd_ = -1;
    int ptySlaveFd_ = -1;  // held open: the terminal stays raw and writable
    std::vector<Client> clients_;
    std::string partial_;  // the start of a line not yet complete
    uint64_t dropped_ = 0;
    size_t backlogLimit_ = kTcpBacklog;
};

// Routes the GPS stream to a port (nullptr: to none): everything the
// instrument writes to it, and the GPS sentences it reads while it does not
// repeat them itself (PDA output off).
void nmeaOut_attach(NmeaOutPort* port);

// The desktop program's "--nmea-out SPEC" among its other arguments: the
// port opened (not yet attached), or nullptr when the switch is absent or
// wrong (then error says why).
std::unique_ptr<NmeaOutPort> nmeaOut_openFromArguments(const std::vector<std::string>& arguments,
                                                       std::string* error, bool* wait);
