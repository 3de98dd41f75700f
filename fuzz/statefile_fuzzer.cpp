// Loads any bytes as the state file through the document, then stores and loads it again: no
// input may crash, allocate beyond the file's size or reach undefined behaviour, what was
// loaded must survive its own round trip unchanged, and an input that did not load whole must
// be kept aside byte for byte before it is written over.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "app/document/plopperdoc.h"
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

// The copy of a damaged input, if one was made, holds exactly the input; it goes, so that every
// input meets the same folder.
bool KeptCopyIsTheInput(const std::uint8_t* data, std::size_t size) {
    const char* copy = "MFALGI.plp.damaged";
    if (!std::filesystem::exists(copy)) {
        return true;
    }
    std::ifstream in(copy, std::ios::binary);
    const std::vector<std::uint8_t> kept((std::istreambuf_iterator<char>(in)), {});
    std::filesystem::remove(copy);
    return kept == std::vector<std::uint8_t>(data, data + size);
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
    if (!KeptCopyIsTheInput(data, size)) {
        std::abort();
    }
    ForgetState(*g_reloaded);
    g_reloaded->UpdateStateFile(0);
    if (!SameState(*g_loaded, *g_reloaded)) {
        std::abort();
    }
    return 0;
}
