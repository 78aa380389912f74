// The recorder's IGC outputs: debug log, security digest, lines, file.
#include "navdata/igc_outputs.h"

#include <openssl/evp.h>

#include <cerrno>
#include <cstring>

#include "core/debuglog.h"

namespace flightrec {

bool outputIGC_NAV::writeLine(const std::string& line) {
    XXXprintf("; %s\n", line.c_str());
    return true;
}

// ---- security digest

IGC_MD5_digest::~IGC_MD5_digest() { EVP_MD_CTX_free(static_cast<EVP_MD_CTX*>(context_)); }

bool IGC_MD5_digest::counts(const std::string& line, const std::string& manufacturer) {
    if (line.empty()) return false;
    switch (line[0]) {
        case 'G': return false;
        case 'H': return line.size() > 1 && line[1] == 'F';
        case 'L': return line.compare(1, manufacturer.size(), manufacturer) == 0;
        default: return true;
    }
}

bool IGC_MD5_digest::open() {
    EVP_MD_CTX_free(static_cast<EVP_MD_CTX*>(context_));
    auto* ctx = EVP_MD_CTX_new();
    context_ = ctx;
    digest_.fill(0);
    return ctx != nullptr && EVP_DigestInit_ex(ctx, EVP_md5(), nullptr) == 1;
}

bool IGC_MD5_digest::writeLine(const std::string& line) {
    auto* ctx = static_cast<EVP_MD_CTX*>(context_);
    if (ctx == nullptr) return false;
    if (!counts(line, manufacturer_)) return true;
    const unsigned char length = static_cast<unsigned char>(line.size() % 256);
    return EVP_DigestUpdate(ctx, line.data(), line.size()) == 1 && EVP_DigestUpdate(ctx, &length, 1) == 1;
}

bool IGC_MD5_digest::close() {
    auto* ctx = static_cast<EVP_MD_CTX*>(context_);
    if (ctx == nullptr) return false;
    unsigned int size = 0;
    const bool ok = EVP_DigestFinal_ex(ctx, digest_.data(), &size) == 1 && size == digest_.size();
    EVP_MD_CTX_free(ctx);
    context_ = nullptr;
    if (!ok) digest_.fill(0);
    return ok;
}

// ---- file

outputIGC_File::~outputIGC_File() {
    if (file_ != nullptr) {
        std::fclose(file_);
        std::remove(temporary_.c_str());
    }
}

void outputIGC_File::fail(const char* what) {
    if (error_.empty()) error_ = std::string("cannot write ") + path_ + ": " + what;
}

bool outputIGC_File::open() {
    error_.clear();
    temporary_ = path_ + ".part";
    file_ = std::fopen(temporary_.c_str(), "wb");
    if (file_ == nullptr) {
        fail(std::strerror(errno));
        return false;
    }
    return true;
}

bool outputIGC_File::writeLine(const std::string& line) {
    if (file_ == nullptr) return false;
    if (std::fwrite(line.data(), 1, line.size(), file_) != line.size() || std::fputs("\r\n", file_) == EOF) {
        fail(std::strerror(errno));
        return false;
    }
    return true;
}

bool outputIGC_File::close() {
    if (file_ == nullptr) return false;
    const bool flushed = std::fflush(file_) == 0 && !std::ferror(file_);
    const int savedErrno = errno;
    const bool closed = std::fclose(file_) == 0;
    file_ = nullptr;
    if (!flushed || !closed) {
        fail(std::strerror(flushed ? errno : savedErrno));
        std::remove(temporary_.c_str());
        return false;
    }
    if (std::rename(temporary_.c_str(), path_.c_str()) != 0) {
        fail(std::strerror(errno));
        std::remove(temporary_.c_str());
        return false;
    }
    return true;
}

}  // namespace flightrec
