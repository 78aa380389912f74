#pragma once
// "--usb-stick DIR": the folder that stands for the USB stick.
void usbStickOption(const char* value);
