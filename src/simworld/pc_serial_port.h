#pragma once
// A PC COM port for the serial-stream layer. This build has no real COM port
// input or output: every read or write reports that on stderr.
#include <memory>

#include "links/serial_stream.h"

class PcSerialPort : public PcPortDevice {
public:
    explicit PcSerialPort(int comIndex) : comIndex_(comIndex) {}

    int comIndex() const override { return comIndex_; }
    uint16_t readChar() override;
    void writeChar(uint8_t c) override;

private:
    int comIndex_;
};

// The serial-stream layer's opener of PC ports.
std::unique_ptr<PcPortDevice> openPcSerialPort(int comIndex, uint32_t baud, int parity, int dataBits,
                                               int stopBits);
