// Loads any bytes as the state file through the document, then stores and loads it again: no
// input may crash, allocate beyond the file's size or reach undefined behaviour, and what was
// loaded must survive its own round trip unchanged.
#include <cstdint>
#include <cstdlib>

#include "app/plopperdoc.h"
#include "qtstart.h"
#include "scratchfolder.h"

namespace {

// Made once: a document lays out a whole board, which is slow.
CPlopperDoc* g_loaded = nullptr;
CPlopperDoc* g_reloaded = nullptr;

void ForgetState(CPlopperDoc& doc) {
    doc.m_strHeader.clear();
    doc.m_strTrailer.clear();
    doc.m_board.m_HighScores.SetDefaults();
    doc.m_board.m_bPlayHard = 0;
}

bool SameState(const CPlopperDoc& a, const CPlopperDoc& b) {
    const CHighScoreTracker& x = a.m_board.m_HighScores;
    const CHighScoreTracker& y = b.m_board.m_HighScores;
    return a.m_strHeader == b.m_strHeader && a.m_strTrailer == b.m_strTrailer &&
           a.m_board.m_bPlayHard == b.m_board.m_bPlayHard && x.m_strNames == y.m_strNames &&
           x.m_nScores == y.m_nScores && x.m_nLevels == y.m_nLevels;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    StartQtOffscreen();
    EnterScratchFolder();
    g_loaded = new CPlopperDoc;
    g_reloaded = new CPlopperDoc;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    WriteWholeFile(CPlopperDoc::kStateFile, data, size);
    ForgetState(*g_loaded);
    g_loaded->UpdateStateFile(0);
    g_loaded->UpdateStateFile(1);
    ForgetState(*g_reloaded);
    g_reloaded->UpdateStateFile(0);
    if (!SameState(*g_loaded, *g_reloaded)) {
        std::abort();
    }
    return 0;
}
