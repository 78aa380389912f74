// The demonstration's help topics (src/shell/help): both languages offer the
// same topics, every topic is in the contents and compiled, and every page of
// the instrument is explained in the topic of its group.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "display/pages.h"

namespace {

namespace fs = std::filesystem;

// Root of the help sources, given by a build macro, with one subfolder per language in kLanguages.
const fs::path kHelpSource = KV42_HELP_SOURCE;
const char* const kLanguages[] = {"en", "de"};

// A file that cannot be opened reads as an empty string, so later checks fail with their own
// messages instead of throwing.
std::string readText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The topic files a contents (.hhc) or index (.hhk) file links, in order.
std::vector<std::string> linkedTopics(const fs::path& sitemap) {
    // Attribute order and double quotes must match exactly; a Local param written any other way is
    // not found. It is static so it is compiled once.
    static const std::regex local(R"re(<param name="Local" value="([^"]+)">)re");
    const std::string text = readText(sitemap);
    std::vector<std::string> topics;
    for (std::sregex_iterator it(text.begin(), text.end(), local), end; it != end; ++it)
        topics.push_back((*it)[1]);
    return topics;
}

// The files the help project compiles: the lines after [FILES].
std::vector<std::string> projectFiles(const fs::path& project) {
    std::istringstream in(readText(project));
    std::vector<std::string> files;
    bool inFiles = false;
    for (std::string line; std::getline(in, line);) {
        // Dropping a trailing CR lets CRLF project files compare equal to plain names.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        // Each section header switches the state, so only lines between [FILES] and the next
        // header are collected. Blank lines are skipped first, which makes front() valid.
        if (line.front() == '[') inFiles = line == "[FILES]";
        else if (inFiles) files.push_back(line);
    }
    return files;
}

bool contains(const std::vector<std::string>& list, const std::string& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

// Each page of the instrument and the topic that explains it. A new page
// needs its place here, and its topic names it for scripts ("P name").
struct PageGroup {
    const char* topic;
    std::vector<std::string> pages;
};
// Page names must match pageTable names exactly, and each topic must quote every page of its
// group.
const PageGroup kPageGroups[] = {
    {"pages.htm", {"title_page"}},
    {"page_cruise.htm", {"cruise_page", "tall_page", "heightband_page", "predictions_page"}},
    {"page_task.htm", {"course_page", "timer_page", "stats_page", "rules_page", "AAT_setup_page"}},
    {"page_map.htm", {"map_page", "contingency_page"}},
    {"page_wind.htm", {"windMeasurement_page"}},
    {"page_gps.htm", {"GPS_page", "GPS_diag_page"}},
    {"page_flarm.htm", {"FLARM_targets_page", "FLARM_warning_page"}},
    {"page_club.htm", {"club_cruise_page", "club_settings_page", "club_wind_page"}},
    {"page_custom.htm", {"custom_layoutPage", "custom_page"}},
    {"vario.htm", {"adjust_page", "audio_mode_page", "vario_mode_page"}},
    {"page_setup.htm",
     {"units_page", "glider_setup_page", "airspeed_cal_page", "options_page", "o2_options_page", "resets_page"}},
    {"page_site.htm", {"site_setup_page", "turnpoint_setup_page"}},
    {"page_logger.htm", {"datalogger_page", "raw_outputs_page"}},
    {"page_links.htm", {"PCLink_page", "USBLink_page"}},
    {"page_factory.htm", {"factory_page", "g_meter_page", "trim_page", "diagnostic_page", "debug_page"}},
};

}  // namespace

TEST(HelpTopics, BothLanguagesOfferTheSameTopicsAndCompileEveryOne) {
    const std::vector<std::string> english = linkedTopics(kHelpSource / "en" / "toc.hhc");
    ASSERT_FALSE(english.empty()) << "no contents in " << kHelpSource / "en";
    // The German contents must list the same topics in the same order, so the English list serves
    // both languages below.
    EXPECT_EQ(linkedTopics(kHelpSource / "de" / "toc.hhc"), english) << "the German contents differ";
    for (const char* language : kLanguages) {
        const fs::path dir = kHelpSource / language;
        const std::vector<std::string> compiled = projectFiles(dir / "book.hhp");
        for (const std::string& topic : english) {
            // Each topic must exist as a file and be listed in book.hhp for every language.
            EXPECT_TRUE(fs::is_regular_file(dir / topic)) << language << ": " << topic << " is missing";
            EXPECT_TRUE(contains(compiled, topic)) << language << ": book.hhp does not compile " << topic;
        }
        // A topic file that no contents entry reaches is lost to the reader.
        for (const auto& entry : fs::directory_iterator(dir)) {
            if (entry.path().extension() != ".htm") continue;
            EXPECT_TRUE(contains(english, entry.path().filename().string()))
                << language << ": " << entry.path().filename() << " is not in the contents";
        }
        // The index may link only topics that are in the contents.
        for (const std::string& topic : linkedTopics(dir / "index.hhk"))
            EXPECT_TRUE(contains(english, topic)) << language << ": the index links " << topic;
    }
}

TEST(HelpTopics, EveryPageIsExplainedInTheTopicOfItsGroup) {
    for (int p = 0; p < kPageCount; ++p) {
        const std::string name = pageTable[p].name;
        int groups = 0;
        // Counts the groups that list the page; the expectation requires exactly one.
        for (const PageGroup& group : kPageGroups) groups += contains(group.pages, name);
        EXPECT_EQ(groups, 1) << name << " must belong to one help topic";
    }
    const std::vector<std::string> contents = linkedTopics(kHelpSource / "en" / "toc.hhc");
    for (const PageGroup& group : kPageGroups) {
        EXPECT_TRUE(contains(contents, group.topic)) << group.topic << " is not in the contents";
        for (const char* language : kLanguages) {
            const std::string text = readText(kHelpSource / language / group.topic);
            for (const std::string& page : group.pages)
                EXPECT_NE(text.find("<code>P " + page + "</code>"), std::string::npos)
                    << language << "/" << group.topic << " does not name " << page;
        }
    }
}
