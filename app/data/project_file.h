#pragma once
// The binary project file (.kvn): the saved records one after the other, little-endian, texts as
// a 16-bit byte count and Windows-1252 bytes, no padding. The reader opens every version the
// program ever wrote and upgrades what older files lack; the open file is locked.

#include "app/data/project_data.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace kelvarin {

// The header: the magic, then the version as a 32-bit float.
inline constexpr std::size_t projectHeaderBytes = magicLength + 4;

// The oldest version of a file the program reads; older or not-a-number versions are damage.
inline constexpr float oldestFileVersion = 2.0f;

// The largest file the reader takes: far above any real project (32767 anchors take 6 MB).
inline constexpr std::uint64_t maxProjectFileBytes = 256ull << 20;

// Results of OpenFile.
inline constexpr std::int16_t fileOpenOk = 0;
inline constexpr std::int16_t fileNotValid = -1;     // not a project file, or a newer version
inline constexpr std::int16_t fileNewerVersion = -2; // status shown by GetFileOpenErrorStatus
inline constexpr std::int16_t fileCannotOpen = -51;
inline constexpr std::int16_t fileReadError = -99;

// Writes the open project to the path; 0 on success, -1 on failure (with a message). With a
// nonzero caption flag the main window's caption shows the path. The old file is replaced only
// by a complete new one.
std::int16_t SaveFile(const std::string& path, std::int16_t captionFlag = flagTrue);

// Reads the file into the open project: 0, -1, -51 or -99. Every value the file does not hold
// is a new project's, whatever project was open. A file that cannot be read whole leaves the open
// project exactly as it was.
std::int16_t OpenFile(const std::string& path);

// Reads the file into the model given, as OpenFile reads it into the open project, without
// taking or asking for its lock and without holding it open: a copy of the file, such as an
// installed example. Returns and tells as OpenFile does; a failure leaves the model as it was.
std::int16_t ReadProjectCopy(const std::string& path, ProjectData& model);

// Shows the message of a failed open, with fileLine (the file and the cause) as a further line
// when given; true when the caller must stop (-1 and -2).
bool GetFileOpenErrorStatus(std::int16_t status, const std::string& fileLine = {});

// Lock modes of LockFileAccess.
inline constexpr std::int16_t lockTake = 0;
inline constexpr std::int16_t lockRelease = 1;

// Takes (mode 0) or releases (mode 1) the lock held on the open project file.
void LockFileAccess(const std::string& path, std::int16_t mode);

// The main window's caption for an open project file: "Kelvarin", five spaces, the path in upper
// case, and " (Read Only)" for a read-only file.
std::string projectCaption(const std::string& path);

// True when the file has no write permission bit at all; false for an empty path or a file that
// cannot be examined.
bool FileCheckForReadOnlyEx(const std::string& path);

// Upgrades of older files, on the model as read so far.
void UpgradeGroupCentre(ProjectData& model);
void DefaultBearingAreaFromAnchor(ProjectData& model);
bool UpgradeAnchorKinds(AnchorStruct& anchors);
// The seismic values of a bonded product of a file before 4.31, which may hold what another
// product or an earlier Run left: the least seismic bond stress the stored values can mean. In
// cracked concrete the stored stress as the product's own where it is below the design's stress
// reduced for seismic loads, else that reduced stress; in uncracked concrete a stored stress
// above 0 and below the design's as the cracked stress the run reduces, else the least cracked
// stress below (grendolt::leastCrackedBondStress), never one from the uncracked stress nor one
// equal to what the file's own Run wrote from it (kept in BondedSeismicStressOfARun). Sets
// BondedSeismicValuesToRead: at Open the product's row gives the values as choosing it does.
void UpgradeBondedSeismicValues(ProjectData& model);
// The seismic values of a bonded product that a file marks as taken in place of the product's
// row (its seismic stress with the sign set): the stress as taken, with BondedSeismicValuesToRead
// and BondedSeismicValuesTaken set, so that the row is read again at Open.
void ReadTakenBondedSeismicValues(ProjectData& model);

// The byte image of a project as the writer lays it out; throws platform::Error when a text
// cannot be stored or the records are not consistent with their counts.
std::vector<std::uint8_t> buildProjectImage(const ProjectData& model);

// Reads a byte image into the model, replacing it whole: a value the image does not hold takes
// the value of a new project (InitializeProjectModel), with the upgrades of the image's version,
// never the model's. Returns 0, -1 (not a project file) or -2 (newer than programVersion); throws
// platform::Error for an image that cannot be read whole or that goes on after its last record.
// The model is left as it was unless 0 is returned.
std::int16_t parseProjectImage(std::span<const std::uint8_t> image, ProjectData& model,
                               float programVersion);

// Reads the header at the start of an image into the header record: 0, -1 (not a project file) or
// -2 (newer than programVersion); throws platform::Error for an image too short to hold it or a
// version no program wrote.
std::int16_t checkProjectHeader(std::span<const std::uint8_t> image, ProjectFileHeader& header,
                                float programVersion);

// Checks that every count has the array elements it needs: a text naming the first problem, or
// an empty text.
std::string checkRecordCounts(const ProjectData& model);

} // namespace kelvarin
