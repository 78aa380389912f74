#pragma once
// Fixture for the command-language tests: a fresh instrument and a scratch
// directory for files.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <unistd.h>

#include "simcmd/interpreter.h"
#include "test_host.h"

class SimcmdTest : public InstrumentTest {
protected:
    std::filesystem::path dir;

    void SetUp() override {
        InstrumentTest::SetUp();
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        for (char& c : name)
            if (c == '/') c = '_';
        dir = std::filesystem::temp_directory_path() /
              ("kv42_simcmd_" + std::to_string(::getpid()) + "_" + name);
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override {
        InstrumentTest::TearDown();  // closes command and log files
        std::filesystem::remove_all(dir);
    }

    std::string path(const std::string& name) const { return (dir / name).string(); }
    void writeFile(const std::string& name, const std::string& content) const {
        std::ofstream(path(name), std::ios::binary) << content;
    }
    std::string readFile(const std::string& name) const {
        std::ifstream in(path(name), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // The interpreter's result as a string ("<ok>" for success).
    static std::string run(const std::string& line) {
        const char* result = Interpret(line.c_str());
        return result ? result : "<ok>";
    }
    // The first line of a result text.
    static std::string firstLine(const std::string& text) { return text.substr(0, text.find('\n')); }
};
