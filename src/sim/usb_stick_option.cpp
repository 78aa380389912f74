// "--usb-stick DIR": the folder that stands for the USB stick of the USB link
// page. Without it no stick is inserted.
#include "sim/usb_stick_option.h"

#include <string>

#include "sim/sim_host.h"

namespace {

std::string stickFolder;

}  // namespace

void usbStickOption(const char* value) { stickFolder = value; }
std::string SimHost::usbStickFolder() const { return stickFolder; }
