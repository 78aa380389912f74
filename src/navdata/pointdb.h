#pragma once
// The point database: two sites (navigation databases compiled into site
// images that stand for the instrument's flash memory), a small table of RAM
// points the pilot made or changed, and the sorted name index of the current
// site with the home point in slot 0. Every other module refers to a point by
// its PointID and asks here for its data.
#include <cstddef>
#include <cstdint>

#include "navdata/pointid.h"
#include "navdata/pointrecord.h"

class SiteInfo {
public:
    static constexpr int kMaxRAMpoints = 20;
    static constexpr int kMaxIndexEntries = 1000;
    static constexpr int kMaxROMpointsSite1 = 600;
    static constexpr int kMaxROMpointsSite2 = 900;
    static constexpr size_t kImageSizeSite1 = 65536;
    static constexpr size_t kImageSizeSite2 = 98304;
    // The site a freshly started instrument makes current (the factory value of siteNumber).
    static constexpr int kStartUpSite = 1;
    static constexpr size_t imageSize(int siteNo) { return siteNo == 1 ? kImageSizeSite1 : kImageSizeSite2; }
    static constexpr int kHiddenWords = (kMaxROMpointsSite2 + 15) / 16;

    // Provides the image area of a site (allocated once, zero-filled) and
    // makes it the current area.
    static void SetROMinfo(int siteNo);
    // Checks the current image (point count and check byte); stores the result.
    static bool ROMimageOK();
    // Makes a site current and rebuilds the name index from its image and the
    // RAM points.
    static void SetCurSite(int siteNo);
    static void SetHomePoint(PointID id);
    // A RAM point that may be changed: the RAM point itself, a RAM copy of a
    // ROM point, or a new point (PointID_NO_POINT); PointID_NO_POINT if none.
    static PointID GetModifiablePoint(PointID id);
    // Moves a point's index entry to its place in name order.
    static void ReorderPoint(PointID id);

    static int currentSite();
    static bool siteValid();
    static bool romImageOK();
    static uint8_t* image();        // current image area (nullptr if none)
    static size_t imageAreaSize();  // its size in bytes
    static int maxROMpoints();      // of the current site
    static int maxROMpoints(int siteNo);
    static const SiteHeader* header();  // nullptr without an image area
    static const PointRecord* romRecord(int record);  // nullptr when not in the image

    // Magnetic variation of the site in tenths of a degree.
    static int16_t magneticVariation();
    static void setMagneticVariation(int16_t tenths);
    // The validated airspace block of the current site, or nullptr.
    static const uint8_t* airspaceBlock(uint32_t* length = nullptr);
    // Origin of the flat coordinates: the airspace block's reference point, else
    // the home point, else 0/0.
    static void referenceLatLon(int32_t* lat, int32_t* lon);
    // 80 characters and a terminator; the "ERASED" text while no site is valid.
    static void siteDescription(char* out81);

    static uint16_t pointsChangeCount();
    static uint16_t siteChangeCount();
    static bool busy();

    // The name index: count (slot 0 included) and entries.
    static int indexCount();
    static PointID indexEntry(int position);
    // Hidden-ROM bitmap bit of a record of a site.
    static bool romRecordHidden(int siteNo, int record);
};

// ---- look-ups
const PointRecord* pointRecord(PointID id);
RAMslot* ramSlotOf(PointID id);
// The 7 name characters (not terminated); 7 blanks for a point without record.
const char* pointNameField(PointID id);
constexpr int kShortNameBufferSize = 10;
// Name with terminator: "" for no point, "?Unknown?" for a point without record.
void pointShortName(PointID id, char* out);
int32_t pointLatitude(PointID id);   // 0 without record
int32_t pointLongitude(PointID id);
// Elevation in cm; false (and 0) when not known.
bool pointElevation(PointID id, int32_t* centimetres);
void pointDescription(PointID id, char* out81);
void pointICAO(PointID id, char* out6);
bool pointHasAttribute(PointID id, uint8_t mask);
bool pointHidesROMpoint(PointID id);
PointID homePoint();
int32_t homeLatitude();
int32_t homeLongitude();
bool isHomePoint(PointID id);

int IndexOfPoint(PointID id);
// Position of the first point (from position 1) whose name is not less than
// name and which is not excluded; true when the names are equal.
bool FindPointByName(const char* name, PointID excluded, int* position);
PointID ResolvePointID(PointID id);
PointID StepPoint(int steps, PointID current, uint8_t attributeMask, bool withNone,
                  bool noneAtEnd);

struct PointChangeCounters {
    uint16_t points = 0;
    uint16_t site = 0;
};
// 0 nothing changed, 1 site only, 2 points only, 3 both, 4 busy (pair kept).
int PointChangeStatus(PointChangeCounters& seen);

// 8 rows of 16 characters (buffer of at least 129 bytes).
void FormatPointListing(PointID id, char* buffer, int len);
void PrintPoint(PointID id);
void LogPointIndex();

// ---- changes
void ReplaceROMpointWithRAM(int indexEntry, int slot);
void DeletePoint(PointID id);
void RestoreHiddenROMpoint(int indexEntry);
PointID FindOrCreatePoint(const char* name, bool create);
void SetPointName(PointID id, const char* text);
void SetPointAttributes(PointID id, uint8_t mask, bool on);
void SetPointElevation(PointID id, bool present, int32_t centimetres);
void SetPointDescription(PointID id, const char* text, int length);
void SetPointLatLon(PointID id, int32_t latitude, int32_t longitude);
void SetPointXY(PointID id, int32_t mapX, int32_t mapY);
void SetPointICAOchar(PointID id, int position, char c);
void ErasePointSite();
void ClearRAMpoints();
void ClearDeleteFlags();
// Cold-start initialisation: clear the hidden-ROM bitmaps, make the selected site current.
void pointdb_init();

struct NAV_Variable;
// The database state of a freshly started program (no site loaded).
void pointdb_reset();
// Start-up step "pointdb_init": loads the selected site, on a cold start only.
void pointdb_initStep(int warmBoot);
// Change routine of siteNumber: the chosen site becomes current.
void pointdb_siteNumberChanged(NAV_Variable* var);
