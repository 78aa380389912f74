#pragma once
// A host for in-process tests: log-window lines are collected, a failed
// assertion or a program exit becomes an exception.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/host.h"
#include "simcmd/simulation_wiring.h"

struct AssertionFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};
struct ProgramExit : std::runtime_error {
    int status;
    explicit ProgramExit(int s) : std::runtime_error("program exit"), status(s) {}
};

class TestHost : public Host {
public:
    std::vector<std::string> lines;
    std::vector<std::string> boxes;

    void logWindowLine(std::string_view line) override { lines.emplace_back(line); }
    void messageBox(std::string_view title, std::string_view text) override {
        boxes.push_back(std::string(title) + ": " + std::string(text));
    }
    [[noreturn]] void assertionFailure(const std::string& text) override {
        throw AssertionFailure(text);
    }
    [[noreturn]] void exitProgram(int status) override { throw ProgramExit(status); }

    // All collected lines joined with line feeds.
    std::string transcript() const {
        std::string all;
        for (const auto& l : lines) all += l + "\n";
        return all;
    }
    bool hasLine(const std::string& line) const {
        for (const auto& l : lines)
            if (l == line) return true;
        return false;
    }
};

// Base fixture: a fresh instrument state and a test host for every test.
class InstrumentTest : public ::testing::Test {
protected:
    TestHost testHost;
    void SetUp() override {
        setHost(&testHost);
        resetAllModules();
    }
    void TearDown() override {
        resetAllModules();
        setHost(nullptr);
    }
};
