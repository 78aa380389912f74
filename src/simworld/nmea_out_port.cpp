/*
 * Takes the instrument's GPS byte stream, cut into whole lines, to local readers. It uses either a
 * nonblocking loopback TCP listener with any number of clients, or one pseudo-terminal whose
 * master end is the only client. parseNmeaOutSpec turns the switch text into a spec, open creates
 * the endpoint, and nmeaOut_attach installs two hooks that feed write from the emulated serial
 * stream and from sentences the instrument reads. write queues each complete line per client
 * within a backlog limit, then calls service, which accepts new clients, drops hung-up peers and
 * sends what each descriptor takes now; only waitForClient may block.
 */
#include "simworld/nmea_out_port.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "core/navstruc.h"
#include "links/gps_state.h"
#include "links/nmea_read.h"
#include "links/serial_stream.h"

namespace {
constexpr int kMaxPort = 65535;
constexpr int kListenQueue = 8;
constexpr size_t kDiscardChunk = 512;  // what a client sends us is read and thrown away

// True only for one or more ASCII digits; the empty string fails, so "tcp:" alone is rejected.
bool isDigits(const std::string& s) {
    if (s.empty()) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

// Closes only an open descriptor but always leaves -1, so a second call has no further effect and
// the erase_if passes can find closed clients by fd < 0.
void closeFd(int& fd) {
    if (fd >= 0) ::close(fd);
    fd = -1;
}
}  // namespace

// error is written on each failure, so it must point to a string. Example: "tcp:4000,wait" strips
// the suffix to "4000", sets wait and gives port 4000. "tcp:,wait" keeps ",wait" as the port text,
// because the suffix is removed only when something precedes it, and then fails the digit test.
std::optional<NmeaOutSpec> parseNmeaOutSpec(const std::string& text, std::string* error) {
    NmeaOutSpec spec;
    if (text == "pty") {
        spec.kind = NmeaOutSpec::Kind::Pty;
        return spec;
    }
    const std::string tcp = "tcp:";
    if (text.rfind(tcp, 0) == 0) {
        std::string port = text.substr(tcp.size());
        const std::string wait = ",wait";
        if (port.size() > wait.size() && port.compare(port.size() - wait.size(), wait.size(), wait) == 0) {
            spec.wait = true;
            port.resize(port.size() - wait.size());
        }
        // At most five digits keeps atoi within int range; leading zeros pass, so "00080" is port
        // 80, while "0" and "70000" fail the range check.
        if (isDigits(port) && port.size() <= 5) {
            spec.port = std::atoi(port.c_str());
            if (spec.port >= 1 && spec.port <= kMaxPort) return spec;
        }
        *error = "the port must be a number from 1 to 65535: \"" + text + "\"";
        return std::nullopt;
    }
    *error = "expected tcp:PORT, tcp:PORT,wait or pty, not \"" + text + "\"";
    return std::nullopt;
}

// On any failure the partly built port is released by the unique_ptr, whose destructor closes
// whatever descriptor was already opened.
std::unique_ptr<NmeaOutPort> NmeaOutPort::open(const NmeaOutSpec& spec, std::string* error) {
    std::unique_ptr<NmeaOutPort> port(new NmeaOutPort);
    port->spec_ = spec;
    if (spec.kind == NmeaOutSpec::Kind::Tcp) {
        port->listenFd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (port->listenFd_ < 0) {
            *error = std::string("socket: ") + std::strerror(errno);
            return nullptr;
        }
        const int yes = 1;
        ::setsockopt(port->listenFd_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(uint16_t(spec.port));
        // Bound to the loopback address only, so only programs on this machine can connect.
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::bind(port->listenFd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            ::listen(port->listenFd_, kListenQueue) != 0) {
            *error = "cannot listen on 127.0.0.1:" + std::to_string(spec.port) + ": " + std::strerror(errno);
            return nullptr;
        }
        port->name_ = "127.0.0.1:" + std::to_string(spec.port);
        port->backlogLimit_ = kTcpBacklog;
        return port;
    }
    int master = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (master < 0 || ::grantpt(master) != 0 || ::unlockpt(master) != 0) {
        *error = std::string("cannot create a pseudo-terminal: ") + std::strerror(errno);
        closeFd(master);
        return nullptr;
    }
    const char* slaveName = ::ptsname(master);
    // The slave stays open for the port's life in ptySlaveFd_, which keeps the raw settings in
    // force and the master writable before any reader opens the device.
    int slave = slaveName ? ::open(slaveName, O_RDWR | O_NOCTTY | O_CLOEXEC) : -1;
    termios raw{};
    if (slave < 0 || ::tcgetattr(slave, &raw) != 0) {
        *error = std::string("cannot open the pseudo-terminal: ") + std::strerror(errno);
        closeFd(master);
        closeFd(slave);
        return nullptr;
    }
    // Sentences pass unchanged: no echo, no line-end translation.
    ::cfmakeraw(&raw);
    ::tcsetattr(slave, TCSANOW, &raw);
    ::fcntl(master, F_SETFL, ::fcntl(master, F_GETFL) | O_NONBLOCK);
    port->name_ = slaveName;
    port->ptySlaveFd_ = slave;
    // The master end is the single client, and the backlog limit is kPtyBacklog.
    port->clients_.push_back(Client{master, {}});
    port->backlogLimit_ = kPtyBacklog;
    return port;
}

NmeaOutPort::~NmeaOutPort() {
    for (Client& c : clients_) closeFd(c.fd);
    closeFd(listenFd_);
    closeFd(ptySlaveFd_);
}

// Accepts until accept4 fails, which on the nonblocking listener normally means no connection is
// pending; each new client starts with nothing queued.
void NmeaOutPort::acceptClients() {
    if (listenFd_ < 0) return;
    for (;;) {
        const int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0) return;
        clients_.push_back(Client{fd, {}});
    }
}

// Sends as much of the queue as the descriptor takes now: TCP clients via send with MSG_NOSIGNAL,
// so a vanished peer gives an error instead of SIGPIPE, and the pseudo-terminal master via write.
// EINTR retries. EAGAIN or a zero return leaves the rest for the next service, and any other error
// closes the fd.
void NmeaOutPort::flush(Client& c) {
    while (!c.waiting.empty() && c.fd >= 0) {
        const ssize_t n = listenFd_ >= 0 ? ::send(c.fd, c.waiting.data(), c.waiting.size(), MSG_NOSIGNAL | MSG_DONTWAIT)
                                         : ::write(c.fd, c.waiting.data(), c.waiting.size());
        if (n > 0) {
            c.waiting.erase(0, size_t(n));
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else {
            // Full for now: the rest waits; any other error: the client is gone.
            if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK) closeFd(c.fd);
            return;
        }
    }
}

// Only TCP clients are probed; the pseudo-terminal master is removed only after flush closes it.
void NmeaOutPort::dropClosedClients() {
    if (listenFd_ >= 0) {
        // A client that closed its end reads as end of file.
        for (Client& c : clients_) {
            char discard[kDiscardChunk];
            for (;;) {
                // Incoming bytes are drained and discarded. A zero return (peer closed) or a hard
                // error closes the fd, while EAGAIN, EWOULDBLOCK or EINTR leave it for the next
                // call.
                const ssize_t n = ::recv(c.fd, discard, sizeof discard, MSG_DONTWAIT);
                if (n > 0) continue;
                if (n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)) closeFd(c.fd);
                break;
            }
        }
    }
    std::erase_if(clients_, [](const Client& c) { return c.fd < 0; });
}

// Closed peers are dropped before flushing so nothing is sent to them, and the second erase
// removes clients that flush itself closed.
void NmeaOutPort::service() {
    acceptClients();
    dropClosedClients();
    for (Client& c : clients_) flush(c);
    std::erase_if(clients_, [](const Client& c) { return c.fd < 0; });
}

// Example: writing "$GPGGA,...\r\n$GPR" queues the first line for every client and keeps "$GPR" in
// partial_ until a later write brings its newline. A line is queued only if it fits under
// backlogLimit_ with what that client already has waiting, else it counts in dropped_ once per
// client: with 4096 allowed and 4000 waiting, a 120-byte line is lost for that client alone.
// Clients accepted by the service call at the end get lines from the next write on.
void NmeaOutPort::write(const char* bytes, size_t length) {
    partial_.append(bytes, length);
    size_t start = 0;
    for (size_t end; (end = partial_.find('\n', start)) != std::string::npos; start = end + 1) {
        const size_t lineLength = end + 1 - start;
        for (Client& c : clients_) {
            if (c.waiting.size() + lineLength > backlogLimit_) {
                ++dropped_;
                continue;
            }
            c.waiting.append(partial_, start, lineLength);
        }
    }
    // Removes all finished lines at once; only the incomplete tail stays.
    partial_.erase(0, start);
    service();
}

// Returns true at once for a pseudo-terminal. A timeoutMs of 0 only checks and -1 waits without
// limit. A poll timeout or error returns false, and EINTR polls again with the same timeout.
bool NmeaOutPort::waitForClient(int timeoutMs) {
    if (listenFd_ < 0) return true;
    acceptClients();
    while (clients_.empty()) {
        pollfd p{listenFd_, POLLIN, 0};
        const int n = ::poll(&p, 1, timeoutMs);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        acceptClients();
    }
    return true;
}

// ---- the GPS stream's route to the port

namespace {
// The one port both hooks feed; while null they do nothing.
NmeaOutPort* attached = nullptr;

void streamWritten(int embPort, const void* bytes, uint32_t length) {
    // Only bytes written on kGpsEmbeddedPort are forwarded.
    if (attached && embPort == kGpsEmbeddedPort) attached->write(static_cast<const char*>(bytes), length);
}

bool isGpsSentence(const char* text, uint16_t length) {
    // Accepts text of more than three characters starting "$GP" or "$GN".
    return length > 3 && text[0] == '$' && text[1] == 'G' && (text[2] == 'P' || text[2] == 'N');
}

void sentenceRead(const char* text, uint16_t length) {
    // With the PDA output on the instrument repeats the sentence itself.
    if (!attached || option_enable_PDA_output.value != 0 || !isGpsSentence(text, length)) return;
    attached->write(text, length);
    // The line end is added so that write's split at '\n' queues the sentence at once.
    attached->write("\r\n", 2);
}
}  // namespace

// Passing null clears attached and removes both hooks, after which the port can be destroyed.
void nmeaOut_attach(NmeaOutPort* port) {
    attached = port;
    nssSim_setWriteTap(port ? streamWritten : nullptr);
    NMEA_setSentenceObserver(port ? sentenceRead : nullptr);
}

// Only the first "--nmea-out" counts. Without it the result is nullptr and error is not written.
std::unique_ptr<NmeaOutPort> nmeaOut_openFromArguments(const std::vector<std::string>& arguments,
                                                       std::string* error, bool* wait) {
    *wait = false;
    const std::string name = "--nmea-out";
    for (size_t i = 0; i < arguments.size(); ++i) {
        if (arguments[i] != name) continue;
        if (i + 1 == arguments.size()) {
            *error = "--nmea-out needs tcp:PORT, tcp:PORT,wait or pty";
            return nullptr;
        }
        const auto spec = parseNmeaOutSpec(arguments[i + 1], error);
        if (!spec) return nullptr;
        *wait = spec->wait;
        return NmeaOutPort::open(*spec, error);
    }
    return nullptr;
}
