#pragma once
// Serial streams: the instrument opens a stream on an embedded RS-232 port and
// reads and writes through a one-byte handle. In the desktop build a stream's
// input can come from a file and its output can be copied to a file (the G
// command), and a PC COM port can be named (placeholder transport).
#include <cstdint>
#include <cstdio>
#include <memory>

constexpr uint8_t BadSerialStreamHandle = 255;
constexpr int kSerialStreamCount = 5;
constexpr int8_t kNoPort = -1;  // 255 as a signed byte: no embedded/PC port, no lender

enum nss_Parity : uint8_t { nss_NO_PARITY = 0, nss_SPACE_PARITY, nss_ODD_PARITY, nss_EVEN_PARITY };

// Called with 0 when another stream borrows the port, with 1 when it is returned.
using nss_BorrowCallback = void (*)(int returned);

struct SerialStream {
    int8_t embPort;  // kNoPort: record free
    uint32_t baud;
    uint8_t data;
    uint8_t stop;
    uint8_t parity;
    nss_BorrowCallback borrowCallback;
    int32_t rxHookValue;
    uint8_t rxHookChar;
    bool currentlyBorrowed;
    int8_t lenderStream;  // kNoPort: none
    int8_t pcPort;        // 0 = COM1, 1 = COM2, kNoPort: none
    FILE* inputFile;
    bool atEOF;
    FILE* outputFile;
    uint32_t blockInputLimit;
    uint32_t blockInputSkip;
    uint32_t skipCounter;
};

// The GPS stream's handle, BadSerialStreamHandle while the GPS is off.
extern uint8_t GPSserialStreamHandle;

uint8_t nss_initSerialStream(int embPort, uint32_t baud, uint8_t dataBits, uint8_t stopBits,
                             uint8_t parity, nss_BorrowCallback borrowCallback,
                             int32_t rxHookValue, uint8_t rxHookChar);
void nss_releaseSerialStream(uint8_t handle);
bool nss_speedSerialStream(uint8_t handle, uint32_t baud, uint8_t dataBits, uint8_t stopBits,
                           uint8_t parity);
void nss_writeSerialStream(uint8_t handle, const void* bytes, uint32_t length);
void nss_readSerialStream(uint8_t handle, uint8_t* buffer, uint32_t bufferLength,
                          uint32_t* bytesFetched);
void sim_nss_readSerialStream(uint8_t handle, uint8_t* buffer, uint32_t bufferLength,
                              uint32_t* bytesFetched);
void nss_flushInputBuffer(uint8_t handle);
bool nss_OK_to_Write(uint8_t handle, uint32_t length);

// A PC COM port as the serial-stream layer uses it. The simulated world
// supplies the ports; without an opener no PC port can be created.
class PcPortDevice {
public:
    static constexpr uint16_t kNothing = 65535;  // read result: no character
    virtual ~PcPortDevice() = default;
    virtual int comIndex() const = 0;
    virtual uint16_t readChar() = 0;
    virtual void writeChar(uint8_t c) = 0;
};
// Opens PC port comIndex (0 = COM1) with the stream's settings; nullptr when
// that fails.
using PcPortOpener = std::unique_ptr<PcPortDevice> (*)(int comIndex, uint32_t baud, int parity,
                                                      int dataBits, int stopBits);
void nssSim_setPcPortOpener(PcPortOpener opener);

// Simulation: attach input and output files (either may be null; the caller
// owns them) and choose a PC port (0, 1 or kNoPort).
void nssSim_redirectSerialStream(uint8_t handle, int8_t pcPort, FILE* inputFile, FILE* outputFile);
// The same for whatever stream uses embedded port embPort, now and whenever
// a stream is opened on it later (nullptr files and kNoPort: none).
void nssSim_redirectEmbeddedPort(int embPort, int8_t pcPort, FILE* inputFile, FILE* outputFile);
void nssSim_setBlockInputLimit(uint8_t handle, uint32_t limit, uint32_t skip);
// The simulated world's listener on the ports: every chunk the instrument
// writes to a stream, with the stream's embedded port (nullptr: none).
using PortWriteTap = void (*)(int embPort, const void* bytes, uint32_t length);
void nssSim_setWriteTap(PortWriteTap tap);

// Read access for tests and the GPS diagnosis (nullptr for a bad handle).
const SerialStream* nss_stream(uint8_t handle);
// Whether the single PC port object exists, and for which COM index.
bool nss_pcPortExists(int* comIndex = nullptr);

// Every stream closed and empty (program start).
void nss_reset();
