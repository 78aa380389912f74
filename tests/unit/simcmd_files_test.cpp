// Command files: how lines are read and nested, and the log file with the
// logging rule of the interpreter.
#include <sys/stat.h>

#include <string>
#include <vector>

#include "core/debuglog.h"
#include "core/navstruc.h"
#include "entry_recorder.h"
#include "simcmd/command_files.h"
#include "simcmd/execute.h"
#include "simcmd_test_support.h"

namespace {

class CommandFileTest : public SimcmdTest {
protected:
    // Every line the reader yields for a file with the given content.
    std::vector<std::string> linesOf(const std::string& content) {
        writeFile("script.tst", content);
        openCommandFile(path("script.tst").c_str());
        std::vector<std::string> lines;
        while (const char* line = readNextScriptLine()) lines.emplace_back(line);
        return lines;
    }
    int count(const std::string& line) const {
        int n = 0;
        for (const std::string& l : testHost.lines) n += l == line;
        return n;
    }
};

using Lines = std::vector<std::string>;

TEST_F(CommandFileTest, LinesComeInPiecesOf200WithoutLineEnds) {
    const std::string a200(200, 'a'), b199(199, 'b');
    struct Case {
        const char* what;
        std::string content;
        Lines lines;
    } cases[] = {
        {"LF", "one\ntwo\n", {"one", "two"}},
        {"CR LF", "one\r\ntwo\r\n", {"one", "two"}},
        {"no line end at the end", "one\ntwo", {"one", "two"}},
        {"empty lines", "\n\n", {"", ""}},
        {"';' lines are skipped", "; out\n   ;indented\n\t;tab\n! kept\n", {"! kept"}},
        {"a CR inside stays", "a\rb\n", {"a\rb"}},
        {"trailing CRs go", "a\r\r\n", {"a"}},
        {"exactly 200", a200 + "\n" + "x\n", {a200, "x"}},
        {"exactly 200 with CR LF", a200 + "\r\n" + "x\r\n", {a200, "x"}},
        {"199 with CR LF", b199 + "\r\n", {b199}},
        {"201", a200 + "T\n", {a200, "T"}},
        {"400", a200 + a200 + "\n", {a200, a200}},
        {"a piece that starts with ';'", a200 + "; rest\nx\n", {a200, "x"}},
        {"a NUL ends the command", std::string("x\0y\nz\n", 6), {"x", "z"}},
    };
    for (const Case& c : cases) EXPECT_EQ(linesOf(c.content), c.lines) << c.what;
}

TEST_F(CommandFileTest, StartAndEndLinesFrameEachFile) {
    linesOf("! x\n");
    EXPECT_EQ(testHost.transcript(), "; ==== start of command file " + path("script.tst") +
                                         " ====\n; ==== end of command file (" +
                                         path("script.tst") + ") ====\n");
}

TEST_F(CommandFileTest, FilesThatCannotBeOpened) {
    openCommandFile(path("missing.tst").c_str());
    openCommandFile(dir.string().c_str());  // fopen would accept a directory
    ASSERT_EQ(mkfifo(path("fifo").c_str(), 0600), 0);
    openCommandFile(path("fifo").c_str());  // fopen would wait for a writer for ever
    openCommandFile("/dev/zero");           // would never end
    EXPECT_FALSE(anyCommandFileOpen());
    EXPECT_EQ(testHost.transcript(), "& Could not open " + path("missing.tst") + "\n& Could not open " +
                                         dir.string() + ": not a regular file\n& Could not open " +
                                         path("fifo") + ": not a regular file\n" +
                                         "& Could not open /dev/zero: not a regular file\n");
}

TEST_F(CommandFileTest, ASelfCallingScriptStopsAtEightAndUnwinds) {
    writeFile("self.tst", "! down\n@ " + path("self.tst") + "\n! up\n");
    ExecuteCommand(("@ " + path("self.tst")).c_str(), false);
    int cycles = 0;
    while (anyCommandFileOpen() && cycles < 100) {
        idleStep();
        ++cycles;
    }
    std::string all = testHost.transcript();
    EXPECT_EQ(count("; ==== start of command file " + path("self.tst") + " ===="), 8);
    EXPECT_EQ(count("! down"), 8);
    EXPECT_EQ(count("! up"), 8);
    EXPECT_NE(all.find("& Too many command files."), std::string::npos);
    // The end lines: one glued to the unterminated refusal, seven on their own.
    EXPECT_EQ(count("; ==== end of command file (" + path("self.tst") + ") ===="), 7);
}

TEST_F(CommandFileTest, AbortClosesEveryFile) {
    writeFile("inner.tst", "~\n! never\n");
    writeFile("outer.tst", "@ " + path("inner.tst") + "\n! never either\n");
    ExecuteCommand(("@ " + path("outer.tst")).c_str(), false);
    while (anyCommandFileOpen()) idleStep();
    EXPECT_FALSE(testHost.hasLine("! never"));
    EXPECT_FALSE(testHost.hasLine("! never either"));
    EXPECT_TRUE(testHost.hasLine("~"));
}

TEST_F(CommandFileTest, LogFileRecordsCommandsAndOutputAsAReplayableScript) {
    ASSERT_TRUE(openLogFile(path("run.log").c_str()));
    // The last line starts the next log file (in the scratch folder, not in
    // the working directory) and is not recorded in this one.
    const std::string nextLog = "> " + path("next.log");
    for (const char* line : {"! comment", "; output", "& error report", "", "   ", "= audio_mode",
                             "P 2", "C zzz", "xyz", nextLog.c_str()})
        ExecuteCommand(line, true);
    closeLogFile();
    EXPECT_EQ(readFile("run.log"),
              "! comment\n"
              "\n"
              "\n"
              "= audio_mode\n"
              "; audio_mode = 9\n"
              "P custom_page\n"  // a page move is logged by the name of the page it reaches
              "& Command Error: \"C zzz\"\n"
              "& Error Text: ? Ambiguous or nonexistant variable zzz\n"
              "xyz\n"
              "& Command Error: \"xyz\"\n"
              "& Error Text: ?       - this help\n");
    EXPECT_TRUE(std::filesystem::exists(path("next.log")));
}

TEST_F(CommandFileTest, NestedCommandsAreLoggedAsComments) {
    writeFile("inner.tst", "= audio_mode\n");
    writeFile("outer.tst", "! outer\n@ " + path("inner.tst") + "\n");
    ASSERT_TRUE(openLogFile(path("run.log").c_str()));
    ExecuteCommand(("@ " + path("outer.tst")).c_str(), false);
    while (anyCommandFileOpen()) idleStep();
    closeLogFile();
    // The outermost "@" is a comment (its lines are logged as commands); the
    // inner "@" is a command and the inner lines are comments.
    EXPECT_EQ(readFile("run.log"),
              ";; @ " + path("outer.tst") + "\n" +
              "; ==== start of command file " + path("outer.tst") + " ====\n" +
              "! outer\n" +
              "@ " + path("inner.tst") + "\n" +
              "; ==== start of command file " + path("inner.tst") + " ====\n" +
              ";; = audio_mode\n" +
              "; audio_mode = 9\n" +
              "; ==== end of command file (" + path("inner.tst") + ") ====\n" +
              "; ==== end of command file (" + path("outer.tst") + ") ====\n");
}

TEST_F(CommandFileTest, ReplayingALogRunsTheSameCommands) {
    writeFile("inner.tst", "+ audio_mode -2\n= audio_mode\n");
    writeFile("run.tst", ": audio_mode 5\n@ " + path("inner.tst") + "\nT 10\n= audio_mode\n");
    ASSERT_TRUE(openLogFile(path("first.log").c_str()));
    ExecuteCommand(("@ " + path("run.tst")).c_str(), false);
    while (anyCommandFileOpen()) idleStep();
    closeLogFile();
    std::vector<std::string> firstRun = testHost.lines;

    testHost.lines.clear();
    audio_mode.value = 9;
    ASSERT_TRUE(openLogFile(path("second.log").c_str()));
    ExecuteCommand(("@ " + path("first.log")).c_str(), false);
    while (anyCommandFileOpen()) idleStep();
    closeLogFile();
    // The same value lines in the same order.
    auto values = [](const std::vector<std::string>& lines) {
        std::vector<std::string> out;
        for (const std::string& l : lines)
            if (l.rfind("; audio_mode", 0) == 0) out.push_back(l);
        return out;
    };
    EXPECT_EQ(values(testHost.lines), values(firstRun));
    EXPECT_EQ(values(firstRun), (Lines{"; audio_mode = 3", "; audio_mode = 3"}));
}

// Replaying a log runs exactly the cycles of the run that wrote it: program
// output that is not a ";" or "&" line (an empty line, a listing) must not
// replay as a command, and error reports cost no cycle when read.
TEST_F(CommandFileTest, AReplayedLogRunsTheCyclesOfTheRun) {
    writeFile("run.tst", "! one\n\nxyz\n= audio_mode\nT -1\n& typed report\n");
    auto runWithLog = [&](const std::string& script, const std::string& log) {
        EntryRecorder recorder;
        EXPECT_TRUE(openLogFile(path(log).c_str()));
        XXXprintf("\n; start-up output with an empty line\n");
        XXXprintf("RAM(1) a point listing\n");
        openCommandFile(path(script).c_str());
        XXXprintf("& unfinished report");  // the next command starts its own line
        while (anyCommandFileOpen()) idleStep();
        closeLogFile();
        return recorder.count(EntryPoint::HandleButtons);
    };
    const int cycles = runWithLog("run.tst", "first.log");
    EXPECT_EQ(cycles, 3);  // "!", the empty line and "=": failed commands and reports run none
    EXPECT_EQ(runWithLog("first.log", "second.log"), cycles);
    const std::string first = readFile("first.log");
    EXPECT_EQ(first.substr(0, first.find("\n\n")),
              ";\n; start-up output with an empty line\n;RAM(1) a point listing\n"
              "; ==== start of command file " + path("run.tst") + " ====\n& unfinished report\n! one");
}

TEST_F(CommandFileTest, LogFilesThatCannotBeCreated) {
    EXPECT_FALSE(openLogFile(path("no/such/dir/x.log").c_str()));
    EXPECT_FALSE(openLogFile(dir.string().c_str()));
    EXPECT_FALSE(openLogFile(""));  // no name: no message
    EXPECT_FALSE(logFileOpen());
    EXPECT_EQ(testHost.transcript(), "& Could not open log file " + path("no/such/dir/x.log") +
                                         "\n& Could not open log file " + dir.string() + "\n");
    EXPECT_EQ(run("> " + path("no/x.log")), "& Could not open " + path("no/x.log"));
    EXPECT_EQ(run(">"), "<ok>");  // ends logging
}

}  // namespace
