#pragma once
// Temporary navigation database files for tests.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

// A file in a per-test temporary folder; removed with the folder.
class TempFiles {
public:
    TempFiles() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir_ = std::filesystem::temp_directory_path() /
               ("kv42_" + std::string(info ? info->name() : "x") + "_" + std::to_string(getpid()));
        std::filesystem::create_directories(dir_);
    }
    ~TempFiles() {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    std::string write(const std::string& name, const std::string& content) {
        std::string path = (dir_ / name).string();
        std::ofstream(path, std::ios::binary) << content;
        return path;
    }
    std::string path(const std::string& name) const { return (dir_ / name).string(); }
    std::string dir() const { return dir_.string(); }

private:
    std::filesystem::path dir_;
};

// A minimal airspace block without airspaces around a reference point.
inline std::vector<uint8_t> emptyAirspaceBlock(int32_t refLat, int32_t refLon) {
    std::vector<uint8_t> b(25, 0);
    b[0] = 0xAD;
    b[1] = 0xDE;
    uint32_t length = 25;
    std::memcpy(&b[4], &length, 4);
    std::memcpy(&b[8], &refLat, 4);
    std::memcpy(&b[12], &refLon, 4);
    b[16] = 24;  // table offset
    b[20] = 24;  // element area offset
    uint8_t x = 0xE3;
    for (size_t i = 0; i + 1 < b.size(); ++i) x ^= b[i];
    b.back() = x;
    return b;
}

// "A" records holding the bytes, 20 to a line.
inline std::string airspaceRecords(const std::vector<uint8_t>& bytes) {
    std::string out;
    for (size_t i = 0; i < bytes.size(); i += 20) {
        out += "A ";
        for (size_t j = i; j < bytes.size() && j < i + 20; ++j) {
            if (j > i) out += ",";
            out += std::to_string(bytes[j]);
        }
        out += "\n";
    }
    return out;
}
