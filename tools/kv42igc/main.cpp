// kv42igc FLIGHT.igc -o NAME [--units metric|instrument] [--no-task]: writes
// NAME.nmea and NAME.tst, a script that replays the flight in kv42sim and in
// the desktop program (@NAME.tst); with a declared task also NAME.ndb, the
// site its script loads to set the task before take-off.
#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "declared_task.h"
#include "replace_files.h"
#include "replay/igc_replay.h"

namespace {

// Routes the replay's two outputs into their pending files: NMEA text to one, script text to the
// other. It holds references, so both PendingFiles must outlive it, as they do in main.
class FileSink : public igcreplay::ReplaySink {
public:
    FileSink(PendingFile& nmea, PendingFile& script) : nmea_(nmea), script_(script) {}
    void nmea(std::string_view text) override { nmea_.write(text); }
    void script(std::string_view text) override { script_.write(text); }

private:
    PendingFile& nmea_;
    PendingFile& script_;
};

// Exit status 2 marks a usage error, apart from 1 for a file that cannot be read or written.
int usage() {
    std::cerr << "usage: kv42igc FLIGHT.igc -o NAME [--units metric|instrument] [--no-task]\n"
                 "  writes NAME.nmea (the fixes as NMEA sentences), NAME.tst (the replay script) and,\n"
                 "  with a declared task, NAME.ndb (the site of the task, set before take-off);\n"
                 "  --units metric sets the display to metres, km/h, m/s and hPa for the replay,\n"
                 "  --units instrument (the default) leaves the instrument's units as they are;\n"
                 "  --no-task replays without the declared task\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::string input, name;
    igcreplay::DisplayUnits units = igcreplay::DisplayUnits::Instrument;
    bool withTask = true;
    // An option that needs a value but comes last falls through to usage, since it starts with
    // '-'. The first argument not starting with '-' is the input, and any second one is refused.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-o") == 0 && i + 1 < argc) {
            name = argv[++i];
        } else if (std::strcmp(argv[i], "--units") == 0 && i + 1 < argc) {
            const std::string u = argv[++i];
            if (u == "metric") {
                units = igcreplay::DisplayUnits::Metric;
            } else if (u == "instrument") {
                units = igcreplay::DisplayUnits::Instrument;
            } else {
                std::cerr << "kv42igc: bad argument '--units " << u << "'\n";
                return usage();
            }
        } else if (std::strcmp(argv[i], "--no-task") == 0) {
            withTask = false;
        } else if (input.empty() && argv[i][0] != '-') {
            input = argv[i];
        } else {
            return usage();
        }
    }
    if (input.empty() || name.empty()) return usage();

    // A directory or a FIFO is refused before it is opened: opening a FIFO
    // would wait for a writer.
    struct stat info;
    if (stat(input.c_str(), &info) != 0) {
        std::cerr << "kv42igc: cannot read " << input << ": " << std::strerror(errno) << "\n";
        return 1;
    }
    if (!S_ISREG(info.st_mode)) {
        std::cerr << "kv42igc: cannot read " << input << ": not a file\n";
        return 1;
    }
    std::ifstream in(input, std::ios::binary);
    if (!in) {
        std::cerr << "kv42igc: cannot read " << input << "\n";
        return 1;
    }
    igcreplay::ReplayOptions options;
    // The buffer is sized from stat and then cut to what was read. A file that shrank after stat
    // leaves no trailing zero bytes, and one that grew is read only up to its stat size.
    options.igcText.resize(size_t(info.st_size));
    in.read(options.igcText.data(), std::streamsize(options.igcText.size()));
    options.igcText.resize(size_t(in.gcount()));
    if (in.bad()) {
        std::cerr << "kv42igc: cannot read " << input << "\n";
        return 1;
    }
    options.igcName = input;
    const std::string nmeaPath = name + ".nmea", scriptPath = name + ".tst", ndbPath = name + ".ndb";
    options.nmeaName = nmeaPath;
    options.units = units;
    DeclaredTaskFiles task;
    // A task that cannot be built is not fatal: the replay runs without a pre-flight script, and
    // the task's messages are printed after the replay.
    if (withTask) {
        task = declaredTaskFiles(options.igcText, ndbPath);
        if (task.ok) options.preFlightScript = task.scriptLines;
    }
    // The texts go to the files as they are made; the files replace the
    // targets only when all are complete.
    PendingFile nmeaFile(nmeaPath), scriptFile(scriptPath);
    FileSink sink(nmeaFile, scriptFile);
    const igcreplay::ReplayResult r = igcreplay::convertIgcFlight(options, sink);
    for (const std::string& m : r.messages) std::cerr << "kv42igc: " << input << ": " << m << "\n";
    // Replay messages are printed even when the replay fails. Nothing is committed then, so the
    // pending files' destructors remove their temporaries.
    if (!r.ok) {
        std::cerr << "kv42igc: " << input << ": " << r.error << "\n";
        return 1;
    }
    for (const std::string& m : task.messages) std::cerr << "kv42igc: " << input << ": task: " << m << "\n";
    std::vector<PendingFile*> files{&nmeaFile, &scriptFile};
    std::unique_ptr<PendingFile> ndbFile;
    // The site file is written in one go and joins the same commit, so the three targets are
    // replaced together or not at all.
    if (task.ok) {
        ndbFile = std::make_unique<PendingFile>(ndbPath);
        ndbFile->write(task.ndbText);
        files.push_back(ndbFile.get());
    }
    // A write error recorded earlier in any pending file surfaces here, before any target is
    // touched.
    const std::string error = commitFiles(files);
    if (!error.empty()) {
        std::cerr << "kv42igc: " << error << "\n";
        return 1;
    }
    // The site file and task summary appear only when the task was built.
    std::cout << "kv42igc: " << r.fixes << " fixes, " << r.seconds << " seconds: " << nmeaPath << ", "
              << scriptPath << (task.ok ? ", " + ndbPath + " (" + task.summary + ")" : std::string()) << "\n";
    return 0;
}
