#pragma once
// Where the recorder renders a flight to: a sink of IGC lines (given without
// line ends; each output adds its own). The instrument's own outputs are the
// debug log and the security digest; the desktop and kv42sim add a file.
#include <array>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace flightrec {

class outputIGC_base {
public:
    virtual ~outputIGC_base() = default;
    virtual bool open() = 0;
    virtual bool close() = 0;
    // False stops the rendering.
    virtual bool writeLine(const std::string& line) = 0;
    // Every fix and event has been written (the G record may follow).
    virtual void endOfFixesAndEvents() {}
};

// Each line to the debug log as "; %s\n".
class outputIGC_NAV : public outputIGC_base {
public:
    bool open() override { return true; }
    bool close() override { return true; }
    bool writeLine(const std::string& line) override;
};

using SecurityDigest = std::array<uint8_t, 16>;

// The security digest of a flight: MD5 over the lines that carry the
// flight, each followed by one byte of its length. Empty lines, G lines,
// H lines other than HF and L lines of other makers are left out.
class IGC_MD5_digest : public outputIGC_base {
public:
    explicit IGC_MD5_digest(std::string manufacturerCode) : manufacturer_(std::move(manufacturerCode)) {}
    ~IGC_MD5_digest() override;
    bool open() override;
    bool close() override;
    bool writeLine(const std::string& line) override;
    const SecurityDigest& digest() const { return digest_; }
    // Whether a line contributes to the digest.
    static bool counts(const std::string& line, const std::string& manufacturer);

private:
    std::string manufacturer_;
    void* context_ = nullptr;  // the MD5 computation between open and close
    SecurityDigest digest_{};
};

// The lines collected in memory (tests, the fuzz target).
class outputIGC_Lines : public outputIGC_base {
public:
    bool open() override { return true; }
    bool close() override { return true; }
    bool writeLine(const std::string& line) override {
        lines.push_back(line);
        return true;
    }
    std::vector<std::string> lines;
};

// An IGC file with CRLF line ends. The file is written under a temporary
// name and renamed on close, so a failed save leaves no half file.
class outputIGC_File : public outputIGC_base {
public:
    explicit outputIGC_File(std::string path) : path_(std::move(path)) {}
    ~outputIGC_File() override;
    bool open() override;
    bool close() override;
    bool writeLine(const std::string& line) override;
    // Why the file could not be written ("" after success).
    const std::string& error() const { return error_; }

private:
    void fail(const char* what);
    std::string path_, temporary_, error_;
    std::FILE* file_ = nullptr;
};

}  // namespace flightrec
