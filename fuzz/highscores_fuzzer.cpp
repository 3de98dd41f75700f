// Loads any bytes as a stored high score table, then uses and stores the table: no input may
// crash, allocate beyond the file's size or reach undefined behaviour.
#include <climits>
#include <cstdint>

#include "platform/storage/archive.h"
#include "platform/storage/file.h"
#include "scores/highscoretracker.h"
#include "scratchfolder.h"

namespace {

constexpr const char* kTableFile = "scores.plp";

void Transfer(CHighScoreTracker& table, unsigned openFlags, CArchive::Mode mode) {
    CFile file;
    if (!file.Open(kTableFile, openFlags)) {
        return;
    }
    CArchive ar(&file, mode);
    table.Serialize(ar);
    ar.Close();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    EnterScratchFolder();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    WriteWholeFile(kTableFile, data, size);
    CHighScoreTracker table;
    Transfer(table, CFile::modeRead, CArchive::load);
    // Without a dialog host the name dialog answers Cancel at once.
    table.CheckScore(INT_MAX, INT_MIN);
    table.Sort();
    Transfer(table, CFile::modeReadWrite, CArchive::store);
    return 0;
}
