#include "sitecompiler/short_names.h"

#include <cctype>
#include <unordered_set>

#include "sitecompiler/text_encoding.h"
#include "navdata/pointnames.h"
#include "navdata/pointrecord.h"

namespace ndbc {
namespace {

bool isSeparator(char c) { return c == ' ' || c == '_' || c == '-' || c == '.'; }
bool isDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// Length of a running number at the start of a text ("001 Aachen", "12-Foo";
// for codes also "001ACKRE"), separators included; 0 when there is none or
// nothing would be left.
size_t numberPrefix(const std::string& s, bool separatorNeeded) {
    size_t i = 0;
    while (i < s.size() && isDigit(s[i])) ++i;
    if (i == 0) return 0;
    size_t digits = i;
    while (i < s.size() && isSeparator(s[i])) ++i;
    if (separatorNeeded && i == digits) return 0;
    return i < s.size() ? i : 0;
}

// Length of a word that starts every text and ends in a separator ("LF_"); 0 if none.
size_t commonWordPrefix(const std::vector<std::string>& texts) {
    if (texts.size() < 2) return 0;
    const std::string& first = texts[0];
    size_t end = 0;
    while (end < first.size() && !isSeparator(first[end])) ++end;
    while (end < first.size() && isSeparator(first[end])) ++end;
    if (end == 0 || end == first.size() || !isSeparator(first[end - 1])) return 0;
    for (const std::string& t : texts)
        if (t.size() <= end || t.compare(0, end, first, 0, end) != 0) return 0;
    return end;
}

// The texts without a prefix that all of them carry.
std::vector<std::string> withoutSharedPrefix(std::vector<std::string> texts, bool codes) {
    if (texts.empty()) return texts;
    bool allNumbered = true;
    for (const std::string& t : texts) allNumbered = allNumbered && numberPrefix(t, !codes) > 0;
    if (allNumbered) {
        for (std::string& t : texts) t.erase(0, numberPrefix(t, !codes));
    } else if (size_t n = codes ? 0 : commonWordPrefix(texts)) {
        for (std::string& t : texts) t.erase(0, n);
    }
    return texts;
}

std::string padded(std::string s) {
    s.resize(kShortNameLength, ' ');
    return s;
}

class NameSet {
public:
    bool taken(const std::string& name) const { return keys_.count(key(name)) > 0; }
    void take(const std::string& name) { keys_.insert(key(name)); }

    // The text cut to 7 characters, numbered from 2 on while that name is taken.
    std::string uniqueFrom(const std::string& base) {
        std::string candidate = padded(base.substr(0, kShortNameLength));
        for (int k = 2; taken(candidate); ++k) {
            std::string suffix = std::to_string(k);
            candidate = padded(std::string(trimBlanks(base.substr(0, kShortNameLength - suffix.size()))) + suffix);
        }
        take(candidate);
        return candidate;
    }

private:
    static std::string key(const std::string& name) { return pointNameKey(name.c_str(), kShortNameLength); }
    std::unordered_set<std::string> keys_;  // equal keys are equal names
};

std::string databaseText(const std::string& s) { return std::string(trimBlanks(toDatabaseText(trimBlanks(s)))); }

}  // namespace

std::vector<std::string> makeShortNames(const std::vector<std::string>& names) {
    std::vector<std::string> result;
    NameSet set;
    for (size_t i = 0; i < names.size(); ++i) {
        std::string base = databaseText(names[i]);
        if (base.empty()) base = "WP" + std::to_string(i + 1);
        result.push_back(set.uniqueFrom(base));
    }
    return result;
}

std::vector<std::string> shortNamesOf(const std::vector<CupWaypoint>& waypoints, ShortNameSource source) {
    std::vector<std::string> names, codes;
    for (const CupWaypoint& wp : waypoints) {
        names.push_back(databaseText(wp.name));
        if (!databaseText(wp.code).empty()) codes.push_back(databaseText(wp.code));
    }
    names = withoutSharedPrefix(names, false);
    codes = withoutSharedPrefix(codes, true);

    std::vector<std::string> result(waypoints.size());
    NameSet set;
    // Codes first, so that a name never takes the place of a code that fits.
    if (source != ShortNameSource::Name) {
        size_t c = 0;
        for (size_t i = 0; i < waypoints.size(); ++i) {
            if (databaseText(waypoints[i].code).empty()) continue;
            const std::string& code = codes[c++];
            bool fits = code.size() <= size_t(kShortNameLength);
            if (source == ShortNameSource::Code && !fits)
                result[i] = set.uniqueFrom(code);
            else if (fits && !set.taken(padded(code)))
                set.take(result[i] = padded(code));
        }
    }
    for (size_t i = 0; i < waypoints.size(); ++i) {
        if (!result[i].empty()) continue;
        std::string base = names[i].empty() ? databaseText(waypoints[i].code) : names[i];
        if (base.empty()) base = "WP" + std::to_string(i + 1);
        result[i] = set.uniqueFrom(base);
    }
    return result;
}

}  // namespace ndbc
