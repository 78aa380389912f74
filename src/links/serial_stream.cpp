/*
 * Keeps a fixed table of serial-stream records indexed by handle, each tied to an embedded port. A
 * newly opened stream may borrow a port already in use when its holder gave a borrow callback, and
 * lenderStream links borrowers to their lenders. configure checks the settings and builds the
 * single PC port object that the whole table shares. Reads come from an input file or the PC port,
 * shaped by a per-stream block limit and skip count. Writes go to the output file, the PC port and
 * the write tap, and per-port redirections are reapplied to streams opened later.
 */
#include "links/serial_stream.h"

#include <memory>

#include "core/debuglog.h"

uint8_t GPSserialStreamHandle = BadSerialStreamHandle;

namespace {

// A record is free when its embPort is kNoPort, and a handle is an index into this table.
SerialStream streams[kSerialStreamCount];
std::unique_ptr<PcPortDevice> pcPortObject;  // at most one for the whole table
// Without an opener, configuring a stream that names a PC port always fails.
PcPortOpener pcPortOpener = nullptr;
PortWriteTap writeTap = nullptr;

// What the simulation attached to an embedded port, applied to every stream
// opened on it.
constexpr int kEmbeddedPorts = 4;
struct PortRedirection {
    int8_t pcPort;
    FILE* inputFile;
    FILE* outputFile;
};
// Indexed by embedded port number 0..3.
PortRedirection portRedirections[kEmbeddedPorts];

// A redirection counts when any file is set or a PC port is named.
bool redirected(const PortRedirection& r) { return r.inputFile || r.outputFile || r.pcPort != kNoPort; }

void freeRecord(SerialStream& s) {
    // Value-initialising leaves the port fields at 0, which would be a valid port or handle, so
    // they are set back to kNoPort.
    s = SerialStream{};
    s.embPort = kNoPort;
    s.lenderStream = kNoPort;
    s.pcPort = kNoPort;
}

}  // namespace

// File pointers are dropped without being closed, because the caller owns them.
void nss_reset() {
    for (SerialStream& s : streams) freeRecord(s);
    pcPortObject.reset();
    GPSserialStreamHandle = BadSerialStreamHandle;
    for (PortRedirection& r : portRedirections) r = PortRedirection{kNoPort, nullptr, nullptr};
}

namespace {

// Logs a bad or stale handle with the operation's name.
bool handleIsOK(uint8_t handle, const char* operation) {
    if (handle >= kSerialStreamCount) {
        XXXprintf("& %s: bogus stream handle\n", operation);
        return false;
    }
    if (streams[handle].embPort == kNoPort) {
        XXXprintf("& %s: stream returned twice ?\n", operation);
        return false;
    }
    return true;
}

// Every public entry point uses this check, so a stale or out-of-range handle fails the assertion.
SerialStream& checkedStream(uint8_t handle, const char* operation) {
    bool streamOK = handleIsOK(handle, operation);
    NAV_ASSERT(streamOK);
    return streams[handle];
}

const char* parityName(uint8_t parity) {
    static const char* const names[] = {"NO_PARITY", "SPACE_PARITY", "ODD_PARITY", "EVEN_PARITY"};
    // The names follow the order of nss_Parity, and anything past 3 gets a marker name.
    return parity < 4 ? names[parity] : "?Huh?";
}

// Applies the stream's settings to its port (and builds its PC port object).
bool configure(SerialStream* streamP) {
    // Only embedded port 1 with 8 data bits, 1 stop bit and no parity passes these checks.
    NAV_ASSERT_TEXT(streamP->embPort == 1, "streamP->embPort==1");
    NAV_ASSERT_TEXT(streamP->parity == nss_NO_PARITY, "streamP->parity==nss_NO_PARITY");
    NAV_ASSERT_TEXT(streamP->data == 8, "streamP->data==8");
    NAV_ASSERT_TEXT(streamP->stop == 1, "streamP->stop==1");
    if (streamP->pcPort != kNoPort) {
        // The one PC port object may be rebuilt for the same COM index, but it cannot be taken for
        // another one while it exists.
        if (pcPortObject && pcPortObject->comIndex() != streamP->pcPort) {
            XXXprintf("& Only one PC com port can be used at any time.\n");
            return false;
        }
        // The old object is destroyed before the opener runs, so the port is reopened with the
        // current settings.
        pcPortObject.reset();
        if (pcPortOpener)
            pcPortObject = pcPortOpener(streamP->pcPort, streamP->baud, streamP->parity, streamP->data,
                                        streamP->stop);
        if (!pcPortObject) {
            pcPortObject.reset();
            XXXprintf("& PC port creation failed !\n");
            return false;
        }
    }
    XXXprintf(";Embedded serial port %d set to: %ld baud %d data %d stop %s\n", streamP->embPort,
              long(streamP->baud), streamP->data, streamP->stop, parityName(streamP->parity));
    return true;
}

// Gives a borrowed port back to its lender.
void returnPort(int lender) {
    // Reapplies the lender's own settings, because the borrower may have changed the port's speed,
    // and then tells the lender with 1.
    SerialStream& l = streams[lender];
    l.currentlyBorrowed = false;
    configure(&l);
    if (l.borrowCallback) l.borrowCallback(1);
}

}  // namespace

uint8_t nss_initSerialStream(int embPort, uint32_t baud, uint8_t dataBits, uint8_t stopBits,
                             uint8_t parity, nss_BorrowCallback borrowCallback,
                             int32_t rxHookValue, uint8_t rxHookChar) {
    int lender = kNoPort;
    // Only a stream that is open on this port and not itself lent out can be borrowed from.
    // Example: streams 0, 1 and 2 opened on port 1 in turn give 1 borrowing from 0 and 2 borrowing
    // from 1.
    for (int h = 0; h < kSerialStreamCount; ++h) {
        SerialStream& s = streams[h];
        if (s.embPort == kNoPort || s.embPort != embPort || s.currentlyBorrowed) continue;
        // A holder without a callback cannot be told about the loan, so the open fails and no
        // stream is marked borrowed.
        if (!s.borrowCallback) {
            XXXprintf("& RS232 port %d is in use and cannot be borrowed\n", embPort);
            return BadSerialStreamHandle;
        }
        s.borrowCallback(0);
        s.currentlyBorrowed = true;
        lender = h;
        XXXprintf(";nss_initSerialStream borrowed port %d from stream %d\n", embPort, h);
        break;
    }
    int handle = 0;
    while (handle < kSerialStreamCount && streams[handle].embPort != kNoPort) ++handle;
    if (handle == kSerialStreamCount) {
        XXXprintf("& no more NAV serial streams available !\n");
        // The lender would otherwise stay lent with nobody to give its port back.
        if (lender != kNoPort) returnPort(lender);
        return BadSerialStreamHandle;
    }
    SerialStream& s = streams[handle];
    freeRecord(s);
    s.embPort = int8_t(embPort);
    s.baud = baud;
    s.data = dataBits;
    s.stop = stopBits;
    s.parity = parity;
    s.borrowCallback = borrowCallback;
    s.rxHookValue = rxHookValue;
    s.rxHookChar = rxHookChar;
    s.lenderStream = int8_t(lender);
    if (!configure(&s)) {
        // On failure the new record is freed and the loan is undone, so nothing is left half open.
        freeRecord(s);
        if (lender != kNoPort) returnPort(lender);
        return BadSerialStreamHandle;
    }
    // A stream opened after nssSim_redirectEmbeddedPort gets that port's files and PC port too.
    if (embPort >= 0 && embPort < kEmbeddedPorts && redirected(portRedirections[embPort])) {
        const PortRedirection& r = portRedirections[embPort];
        nssSim_redirectSerialStream(uint8_t(handle), r.pcPort, r.inputFile, r.outputFile);
    }
    return uint8_t(handle);
}

void nss_releaseSerialStream(uint8_t handle) {
    SerialStream& s = checkedStream(handle, "nss_releaseSerialStream");
    // A borrower of the released stream is pointed at the released stream's own lender, which
    // keeps the chain linked after this record is gone.
    if (s.currentlyBorrowed) {
        for (SerialStream& other : streams)
            if (other.embPort != kNoPort && other.lenderStream == handle)
                other.lenderStream = s.lenderStream;
    }
    if (s.lenderStream != kNoPort) {
        int lender = s.lenderStream;
        XXXprintf(";nss_releaseSerialStream returning port %d to stream %d\n",
                  streams[lender].embPort, lender);
        returnPort(lender);
    }
    // Releasing a stream with a PC port destroys the shared PC port object.
    if (s.pcPort != kNoPort && pcPortObject) pcPortObject.reset();
    freeRecord(s);
}

bool nss_speedSerialStream(uint8_t handle, uint32_t baud, uint8_t dataBits, uint8_t stopBits,
                           uint8_t parity) {
    SerialStream& s = checkedStream(handle, "nss_speedSerialStream");
    s.baud = baud;
    s.data = dataBits;
    s.stop = stopBits;
    s.parity = parity;
    // A borrowed stream only stores the new settings. returnPort applies them when the port comes
    // back.
    if (s.currentlyBorrowed) return true;
    return configure(&s);
}

namespace {
// A file that takes no more (disk full, size limit) is told once and no
// longer written, on every stream that writes it; the rest of the run goes on.
void stopFailedOutput(FILE* file) {
    XXXprintf("& Could not write the port's output file: disk full or file too large; its output stops here\n");
    // The file is cleared from the remembered redirections as well, so a stream opened later on
    // that port does not write it again.
    for (PortRedirection& r : portRedirections)
        if (r.outputFile == file) r.outputFile = nullptr;
    for (SerialStream& stream : streams)
        if (stream.outputFile == file) stream.outputFile = nullptr;
}
}  // namespace

void nss_writeSerialStream(uint8_t handle, const void* bytes, uint32_t length) {
    SerialStream& s = checkedStream(handle, "nss_writeSerialStream");
    const uint8_t* ptr = static_cast<const uint8_t*>(bytes);
    NAV_ASSERT(ptr != NULL);
    NAV_ASSERT(length != 0);
    SerialStream* streamP = &s;
    // Writing on a stream whose port is lent out fails this assertion.
    NAV_ASSERT(!streamP->currentlyBorrowed);
    if (s.outputFile) {
        // A buffered write can report every byte taken and fail when the
        // buffer is written out: the file's error flag tells both.
        const size_t written = std::fwrite(ptr, 1, length, s.outputFile);
        if (written != length || std::ferror(s.outputFile)) stopFailedOutput(s.outputFile);
    }
    if (s.pcPort != kNoPort && pcPortObject)
        for (uint32_t i = 0; i < length; ++i) pcPortObject->writeChar(ptr[i]);
    // The tap gets the embedded port number, not the handle.
    if (writeTap) writeTap(s.embPort, ptr, length);
}

void nssSim_setWriteTap(PortWriteTap tap) { writeTap = tap; }

void nss_readSerialStream(uint8_t handle, uint8_t* bufferP, uint32_t bufferLength,
                          uint32_t* BytesFetchedP) {
    SerialStream& s = checkedStream(handle, "nss_readSerialStream");
    NAV_ASSERT(bufferP != NULL);
    NAV_ASSERT(BytesFetchedP != NULL);
    NAV_ASSERT(!s.currentlyBorrowed);
    // All of the reading is done by sim_nss_readSerialStream.
    sim_nss_readSerialStream(handle, bufferP, bufferLength, BytesFetchedP);
}

void sim_nss_readSerialStream(uint8_t streamHandle, uint8_t* buffer, uint32_t bufferLength,
                              uint32_t* BytesFetchedP) {
    NAV_ASSERT_TEXT(handleIsOK(streamHandle, "sim_nss_readSerialStream"),
                    "handleIsOK(streamHandle, \"sim_nss_readSerialStream\")");
    SerialStream& s = streams[streamHandle];
    NAV_ASSERT(buffer != NULL);
    NAV_ASSERT(BytesFetchedP != NULL);
    *BytesFetchedP = 0;
    // With no data, the caller sees a count of 0 and an empty first byte.
    if (bufferLength != 0) buffer[0] = 0;

    if (s.blockInputSkip != 0) {
        // With a skip of 2, the counter runs 0, 1 and 2 and those three calls return nothing. The
        // fourth call resets it and reads, so skip + 1 calls in each cycle are empty.
        if (s.skipCounter++ <= s.blockInputSkip) return;
        s.skipCounter = 0;
    }
    uint32_t wanted = bufferLength;
    // A limit of 0 means no cap. Otherwise at most that many bytes come in per call.
    if (s.blockInputLimit != 0 && s.blockInputLimit < wanted) wanted = s.blockInputLimit;

    uint32_t stored = 0;
    // An input file takes precedence over the PC port.
    if (s.inputFile) {
        // One block per read: a file is read as fast as the reader asks.
        if (!s.atEOF && wanted != 0) {
            stored = uint32_t(std::fread(buffer, 1, wanted, s.inputFile));
            if (stored < wanted) {
                XXXprintf("; EOF reached in (RS-232 simulation) input file.\n");
                // After a short read, the stream reads nothing more until it is redirected again,
                // which clears atEOF.
                s.atEOF = true;
            }
        }
    } else if (s.pcPort != kNoPort && pcPortObject) {
        while (stored < wanted) {
            const uint16_t c = pcPortObject->readChar();
            // Reading from the PC port stops at the first kNothing or when the buffer is full.
            if (c == PcPortDevice::kNothing) break;
            buffer[stored++] = uint8_t(c);
        }
    }
    *BytesFetchedP = stored;
}

void nss_flushInputBuffer(uint8_t handle) {
    SerialStream& s = checkedStream(handle, "nss_flushInputBuffer");
    // Only the handle and the loan state are checked, and no input is discarded.
    NAV_ASSERT(!s.currentlyBorrowed);
}

bool nss_OK_to_Write(uint8_t handle, uint32_t length) {
    SerialStream& s = checkedStream(handle, "nss_OK_to_Write");
    SerialStream* streamP = &s;
    NAV_ASSERT(length != 0);
    NAV_ASSERT(!streamP->currentlyBorrowed);
    // Once the checks pass, the answer is always true, whatever the length.
    return true;
}

void nssSim_redirectSerialStream(uint8_t streamHandle, int8_t pcPort, FILE* inputFile,
                                 FILE* outputFile) {
    NAV_ASSERT_TEXT(handleIsOK(streamHandle, "nssSim_redirectSerialStream"),
                    "handleIsOK(streamHandle, \"nssSim_redirectSerialStream\")");
    SerialStream& s = streams[streamHandle];
    s.inputFile = inputFile;
    s.outputFile = outputFile;
    s.atEOF = false;
    // Dropping the PC port destroys the shared object, but only when this stream had one.
    if (pcPort == kNoPort && s.pcPort != kNoPort) pcPortObject.reset();
    s.pcPort = pcPort;
    // A failed configure leaves the stream without a PC port while keeping the new files.
    if (!configure(&s)) s.pcPort = kNoPort;
    if (s.pcPort != kNoPort)
        XXXprintf("; Embedded port %d simulated with PC port COM%d\n", s.embPort, s.pcPort + 1);
}

void nssSim_redirectEmbeddedPort(int embPort, int8_t pcPort, FILE* inputFile, FILE* outputFile) {
    NAV_ASSERT(embPort >= 0 && embPort < kEmbeddedPorts);
    portRedirections[embPort] = PortRedirection{pcPort, inputFile, outputFile};
    // Streams currently lent out are skipped. Their record still names the port, but another
    // stream holds it.
    for (int h = 0; h < kSerialStreamCount; ++h)
        if (streams[h].embPort == embPort && !streams[h].currentlyBorrowed)
            nssSim_redirectSerialStream(uint8_t(h), pcPort, inputFile, outputFile);
}

void nssSim_setPcPortOpener(PcPortOpener opener) { pcPortOpener = opener; }

void nssSim_setBlockInputLimit(uint8_t streamHandle, uint32_t limit, uint32_t skip) {
    NAV_ASSERT_TEXT(handleIsOK(streamHandle, "nssSim_setBlockInputLimit"),
                    "handleIsOK(streamHandle, \"nssSim_setBlockInputLimit\")");
    // A limit of 0 and a skip of 0 turn these shapings off.
    streams[streamHandle].blockInputLimit = limit;
    streams[streamHandle].blockInputSkip = skip;
}

const SerialStream* nss_stream(uint8_t handle) {
    // A free record counts as no stream, the same as an out-of-range handle.
    if (handle >= kSerialStreamCount || streams[handle].embPort == kNoPort) return nullptr;
    return &streams[handle];
}

bool nss_pcPortExists(int* comIndex) {
    // When no port object exists, comIndex receives -1.
    if (comIndex) *comIndex = pcPortObject ? pcPortObject->comIndex() : -1;
    return pcPortObject != nullptr;
}
