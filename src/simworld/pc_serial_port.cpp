/*
 * Gives PC COM port objects whose reads return kNothing and whose writes discard the byte, each
 * call printing a notice on stderr; the opener uses only the port index.
 */
#include "simworld/pc_serial_port.h"

#include <cstdio>

namespace {

void reportMissingPort() { std::fputs("? Windows serial I/O class not implemented yet.\n", stderr); }

}  // namespace

uint16_t PcSerialPort::readChar() {
    reportMissingPort();
    return kNothing;
}

void PcSerialPort::writeChar(uint8_t) { reportMissingPort(); }

std::unique_ptr<PcPortDevice> openPcSerialPort(int comIndex, uint32_t, int, int, int) {
    return std::make_unique<PcSerialPort>(comIndex);
}
