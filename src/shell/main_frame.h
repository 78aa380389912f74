#pragma once
// The one top-level window: the instrument display as its client area, the
// menus, and the tool dialogs it owns.
#include <wx/frame.h>

#include <memory>
#include <string>

class BannerDialog;
class ChooseDemoModeDialog;
class ChooseLanguageDialog;
class HelpViewer;
class InfoWindow;
class KV42FreeRun;
class KV42RCU;
class KV42SimulationCommandDialog;
struct PilotFileResult;
class TLXWindow;
class VarioSound;

class KV42Main : public wxFrame {
public:
    enum {
        ID_SIZE_1 = 101, ID_SIZE_2 = 102, ID_SIZE_3 = 103, ID_SIZE_4 = 104, ID_TEST_HOOK = 106,
        ID_HELP_KV42 = 107, ID_HELP_BRAMLO = 108, ID_HELP_DEMONSTRATION = 109, ID_HELP_TEAM = 112,
        ID_HELP_ZEVA = 113, ID_HELP_OPERATE = 114, ID_RUN_SCRIPT = 115, ID_EXIT = 116,
        ID_HELP_DEALERS = 117, ID_HELP_ORDERING = 118, ID_WAIT_ENABLE = 119, ID_WAIT_DISABLE = 120,
        ID_HELP_VARIOMETER = 121, ID_HELP_FEATURES = 122, ID_LOAD_NDB = 123, ID_NDB_MAP = 124,
        ID_NDB_UNKNOWN = 125,
        // Additions for the pilot's own files.
        ID_REPLAY_IGC = 126, ID_COMPILE_SITE = 127, ID_SAVE_IGC = 128,
        // The vario tone on the sound device (off at start).
        ID_SOUND = 129,
    };
    static constexpr size_t kMaxDatabasePath = 195;

    explicit KV42Main(const std::string& startupScriptName);
    ~KV42Main() override;

    void buildHelpMenu();
    void arrangeToolWindows();
    void enableSizeItems();
    // The narration commands ("A..."): nullptr or the help text.
    const char* narrationCommand(const std::string& line);
    // The Wait menu follows waitsDisabled (developer mode only).
    void tickWaitItems();
    void closeInfoWindow();
    void showHelpSearch();
    // Loads a navigation database through the site page (File menu).
    void loadDatabase(const wxString& path);
    // Converts an IGC flight and runs its replay with the script controls.
    void replayFlight(const wxString& igcPath);
    // Compiles a site from a CUP file (and an OpenAir file unless the path is
    // empty) for the site in use and loads it.
    void compileAndLoadSite(const wxString& cupPath, const wxString& airspacePath);
    // Places the shown tool windows clear of the frame after its size changed.
    void rearrangeToolWindows();

    TLXWindow* displayWindow() const { return display_; }
    InfoWindow* infoWindow() const { return info_; }
    void forgetInfoWindow() { info_ = nullptr; }
    KV42RCU* remoteControl() const { return rcu_; }
    KV42SimulationCommandDialog* commandDialog() const { return commandDialog_; }
    KV42FreeRun* freeRun() const { return freeRun_; }
    ChooseLanguageDialog* languageDialog() const { return languageDialog_; }
    ChooseDemoModeDialog* demoModeDialog() const { return demoModeDialog_; }
    BannerDialog* banner(int language) const { return language == 1 ? bannerGerman_ : bannerEnglish_; }
    HelpViewer* help() const { return help_.get(); }
    VarioSound& varioSound() const { return *sound_; }
    const std::string& startupScriptName() const { return startupScriptName_; }

private:
    void buildMenus();
    void onMenu(wxCommandEvent& event);
    void onSize(int scale);
    void onHelpTopic(int id);
    void onLoadDatabaseMenu();
    void onSaveFlightMenu();
    void onReplayFlightMenu();
    void reportToPilot(const PilotFileResult& result, const wxString& title);
    void onCompileSiteMenu();
    void onSoundMenu();
    void onClose(wxCloseEvent& event);
    void onMove(wxMoveEvent& event);
    void onHelpKey(wxHelpEvent& event);

    BannerDialog* bannerEnglish_;
    BannerDialog* bannerGerman_;
    ChooseLanguageDialog* languageDialog_;
    KV42SimulationCommandDialog* commandDialog_;
    ChooseDemoModeDialog* demoModeDialog_;
    KV42RCU* rcu_;
    KV42FreeRun* freeRun_;
    std::string startupScriptName_;
    TLXWindow* display_;
    InfoWindow* info_ = nullptr;
    std::unique_ptr<HelpViewer> help_;
    std::unique_ptr<VarioSound> sound_;
    wxString helpFile_;
};
