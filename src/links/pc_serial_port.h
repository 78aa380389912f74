#pragma once
// A PC COM port as the serial-stream layer sees it. This build has no real
// COM port input or output: every read or write reports that on stderr.
#include <cstdint>

class PcSerialPort {
public:
    static constexpr uint16_t kNothing = 65535;  // read result: no character

    PcSerialPort(int comIndex, uint32_t baud, int parity, int dataBits, int stopBits,
                 int rxHookValue, int rxHookChar);

    bool creationFailed() const { return failed_; }
    int comIndex() const { return comIndex_; }

    uint16_t readChar();
    void writeChar(uint8_t c);

private:
    int comIndex_;
    bool failed_ = false;
};
