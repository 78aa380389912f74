// The help texts of the command language, returned whole as command results.
#include "simcmd/interpreter_internal.h"

namespace simcmd {

// Returned whole by the interpreter's generalHelp handler for "?", "H" and every command character
// handlerFor does not list. A digit is dispatched like V, which is the "#" line here. The ";", "&"
// and ">" lines are never logged by loggingOf, while "!" is logged before it runs, as the text
// says.
const char* const kGeneralHelp =
    "?       - this help\n"
    "!       - a comment (copied to log file)\n"
    ";       - the line (program output) is ignored (and *not* copied to log file)\n"
    "&       - the line (error report) is ignored and not logged\n"
    "@ filename - take commands from command file\n"
    "~ abort all command files in progress\n"
    "> filename - start writing to log file\n"
    "= variablename - type the value of a variable\n"
    "+/-/: variablename # - add/subtract/set to the delta of a variable\n"
    "#       - adjust value knob\n"
    "A       - narrative text window commands\n"
    "B c c # - Button press or release\n"
    "C #     - adjust Cursor knob\n"
    "D c     - Display func (oN, oFf, dump Screen, Graph, Postscript, slave on 1 2)\n"
    "E       - Exit\n"
    "F c     - Force ASI=STF or sink(ASI)\n"
    "G c # # - simulate data from GPS module\n"
    "H       - display this Help\n"
    "I c #   - set Input sensor\n"
    "L file.NDB - load the NDB file into current site\n"
    "M       - Multi-language HELP, QUESTION, and BACKGROUND display (as help)\n"
    "P # #   - adjust page knob\n"
    "Q c     - simulate a boot\n"
    "R       - restore saved user parameters\n"
    "S       - save user parameters\n"
    "T #     - step the clock by this many seconds (default 60)\n"
    "V # #   - adjust value knob\n"
    "W #     - wait for # seconds\n"
    "Z       - call temporary debugging test hook\n";

// Like the other texts here, it is returned in place of nullptr and Interpret passes it back
// unchanged, so its tabs and newlines are the layout the caller shows. Being a constant, it also
// outlives the next command, which the result-buffer texts of resultf do not.
const char* const kAnalogInputHelp =
    "Analog input command should have the form:\n"
    "\t I t #\n"
    "# is the value for the input value.\n"
    "The letter t selects the transducer input to set as follows:\n"
    "\tX... - specify sensor input in hex\n"
    "\tA - altimeter (meters)\n"
    "\tB - battery (volts)\n"
    "\tG - G meter\n"
    "\tP - IAS (kmh, INDICATED and not true)\n"
    "\tT - Temperature (C, sets all of: OAT, sensors, etc)\n"
    "\tV - vario (true meters/sec)\n"
    "Example: \n"
    "\tI V 2.1\t!set vario to 2.1 mps true\n";

const char* const kHexInputHelp =
    "Analog sensor hex input command should have the form:\n"
    "\t IX t #\n"
    "# is a hex value for the input value.\n"
    "The letter t selects the transducer input to set as follows:\n"
    "\tA - altimeter\n"
    "\tG - G meter\n"
    "\tP - pitot\n"
    "\tS - sensor (MAX875) temperature\n"
    "\tV - vario\n"
    "Example: \n"
    "\tI G 8f0\t!set G transducer to hex 8f0\n";

// A B line is logged before its handler runs, as every letter is except ";", "&", ">" and the
// after-success P and C. A log replays the presses and releases in the order they were typed.
const char* const kButtonHelp =
    "Button Control command should have the form:\n"
    "  B q r\n"
    "The letter q selects the direction of motion as follows:\n"
    "  D - the button transitioned DOWN and is being held.\n"
    "  U - the button transitioned UP or DOWN and then UP.\n"
    "The letter r selects the button being changed. An up transition\n"
    "without a preceeding down does both. These are the buttons:\n"
    "  E\t - Enter button\n"
    "  H\t - Help button\n"
    "  C\t - Turnpoint Camera took a picture\n"
    "  F\t - External (flap) switch (up is cruise)\n"
    "  M\t - Mark Event PEV button (down triggers event recording)\n"
    "  R\t - motor Run\n"
    "Example:\n"
    "  B U E \t! The ENTER button was depressed and released.\n";

// Per interpreter.h, "D D #" sets debugOutputLevel, "D F" clears displayUpdatesOn and "D N" sets
// it again. interpreter_reset puts these back to 0 and true.
const char* const kDisplayHelp =
    "Display Emulation Control command should have the form:\n"
    "\t D q \n"
    "The letter q selects the option as follows:\n"
    "\tD # - set debug output flag to the value following the flag.\n"
    "\tF - turn oFf updates to the emulated display on the screen.\n"
    "\tG - write the current graph in the log.\n"
    "\tM - write the Meters to the display and log.\n"
    "\tN - turn the emulated display oN.\n"
    "\tOfile - Output the slave data stream to a file\n"
    "\tP filename - write a postscript dump of the screen\n"
    "\tS - write the current screen in the log.\n"
    "\t0 - stop talking to the slave\n"
    "\t1 - talk to the slave on port COM1\n"
    "\t2 - talk to the slave on port COM2\n"
    "Example:\n"
    "\tD F \t!turn off updates to emulated display on screen\n";

// The text only; an F line is logged before forceCommand runs, so a forced speed or sink rate
// stays in a replayable log.
const char* const kForceHelp =
    "Debugging controls for speeds and sink rates:\n"
    "\t F q \n"
    "The letter q selects the option as follows:\n"
    "\tF - Speed is set to the speed to fly.\n"
    "\tV - Sink rate is set to match the current speed.\n"
    "Example:\n"
    "\tF F \t!speed is set to speed to fly.\n";

// The units typed here differ from those gpsSim_fix takes: centimetres, hundredths of a degree and
// ten-thousandths of m/s. The ports typed as 1 and 2 are the ones gpsSim_redirect numbers 0 and 1.
const char* const kGpsHelp =
    "Debugging controls for GPS management:\n"
    "\t G q # # [# #]\n"
    "The letter q selects the option as follows:\n"
    "\tFfile - Read the GPS data stream from a file\n"
    "\tX     - Close any open GPS input/output files\n"
    "\tLfile - Output the GPS data stream to a file\n"
    "\tM - A GPS message, but not a valid position fix.\n"
    "\tP - A GPS position is set to the x y in km.\n"
    "\t      The third number is the GPS track (true, degrees).\n"
    "\t      The fourth number is the GPS speed along the track (kmPH).\n"
    "\t0 - stop talking to the GPS\n"
    "\t1 - talk to the GPS on port COM1\n"
    "\t2 - talk to the GPS on port COM2\n"
    "\n"
    "GPS and SLAVE must use disjoint COM ports.\n"
    "\n"
    "Example:\n"
    "\tG P 10.0 12.5 !set position\n";

// Text for the Q letter, which handlerFor sends to bootCommand. This is separate from
// bootInstrument, the start-up run at program start.
const char* const kBootHelp =
    "Force initializations and boot conditions:\n"
    "\t Q l \n"
    "The letter l selects which initialization to perform:\n"
    "\tD - clear all delete flags.\n"
    "\tW - Perform a warm boot.\n"
    "Example:\n"
    "\tQ L \t!A warm boot is performed.\n";

// The four letters all reach variableCommand, which can tell them apart only by Command::letter.
// The variable name and any number follow in Command::args.
const char* const kVariableHelp =
    "Look up a variable by name Then do one of the following\n"
    "\n"
    "\t=\tprint value\n"
    "\t+\tadd to delta\n"
    "\t-\tsubtract from delta\n"
    "\t:\tset value\n";

// P lines are logged only after a successful move, and after a numeric move the echo copy is
// rewritten into a replayable form, so the log holds the form that replays.
const char* const kPageHelp =
    "+nnn or -nnn moves forward/back nnn pages\n"
    "a page name goes directly to that page\n";

}  // namespace simcmd
