// The runner's options: every "--" option kv42sim takes, in the order its
// usage text lists them. A handler lives in its option's own file; adding an
// option means adding its line here.
#include "sim/command_reference.h"
#include "sim/frames_option.h"
#include "sim/igc_option.h"
#include "sim/long_options.h"
#include "sim/nmea_out_option.h"
#include "sim/png_option.h"
#include "sim/usb_stick_option.h"
#include "sim/wav_option.h"

namespace {

// Each entry holds the option's name without its dashes, the placeholder for its argument (nullptr
// when it takes none), the usage text, and the handler that receives the argument. "scale" only
// sets the value the --png picture reads when the run ends, so it works before or after --png.
constexpr LongOption kLongOptions[] = {
    {"help", nullptr, "this text", printHelpAndExit},
    {"commands", nullptr, "print the command reference (the help texts of the commands) and end",
     printCommandReference},
    {"png", "FILE", "write the display as a PNG picture after the run", pngOption},
    {"scale", "N", "enlargement of the --png and --frames pictures, 1 to 16 (default 1)", scaleOption},
    {"frames", "DIR", "write a numbered PNG of the display (DIR/frame-000001.png, ...) every --every cycles",
     framesOption},
    {"every", "N", "cycles between two --frames pictures (default 1: every cycle)", everyOption},
    {"igc", "FILE", "write the recorded flight as an IGC file after the run", igcOption},
    {"usb-stick", "DIR", "the folder standing for the USB stick of the USB link page (made when a flight is saved)",
     usbStickOption},
    {"nmea-out", "tcp:PORT[,wait]|pty",
     "send the GPS stream to a navigation program: TCP clients on 127.0.0.1:PORT (wait: start "
     "with the first) or a pseudo-terminal",
     nmeaOutOption},
    {"pace", "N", "run at N times real time (simulated seconds against the wall clock)", paceOption},
    {"wav", "FILE", "write the vario tone of the run as a WAV file (mono, 16 bit, 22050 Hz)", wavOption},
};
// Checked at compile time, so two entries with one name stop the build rather than the run.
static_assert(namesAreUnique(kLongOptions), "two options of kv42sim share a name");

}  // namespace

// The span views the static array itself, which lives for the whole program.
std::span<const LongOption> longOptions() { return kLongOptions; }
