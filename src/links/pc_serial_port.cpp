/*
 * Implements PcSerialPort as a stub: the constructor keeps only the COM index, and every read or
 * write prints a notice on stderr.
 */
#include "links/pc_serial_port.h"

#include <cstdio>

namespace {
void reportMissingPort() { std::fputs("? Windows serial I/O class not implemented yet.\n", stderr); }
}  // namespace

PcSerialPort::PcSerialPort(int comIndex, uint32_t, int, int, int, int, int)
    : comIndex_(comIndex) {}

uint16_t PcSerialPort::readChar() {
    reportMissingPort();
    // The notice is printed on every call, and the read always reports that no character is
    // waiting.
    return kNothing;
}

void PcSerialPort::writeChar(uint8_t) { reportMissingPort(); }
