// Deals a level's equations with any bytes as the stored generator settings: every deal must end
// in bounded time (the fuzzer's timeout catches a hang) with defined arithmetic and keep the
// board sound. The pond is laid out once at start: its pictures do not depend on the settings.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "board/gameboard.h"
#include "equations/random.h"
#include "qtstart.h"
#include "scratchfolder.h"
#include "sound/soundplayer.h"

namespace {

constexpr const char* kSettingsFile = "mfalggen.plp";

CGameBoard* g_board = nullptr;

void CheckBoard(const CGameBoard& board) {
    if (board.m_nBugs < 0 || board.m_nBugs > CGameBoard::kMaxBugs || board.m_nFrogs < 2 ||
        board.m_nFrogs > CGameBoard::kMaxFrogs) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    StartQtOffscreen();
    EnterScratchFolder();
    g_bSoundOn = 0;
    g_board = new CGameBoard;
    g_board->NewGame();
    g_board->StartLevel();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const int level = input.ConsumeIntegralInRange(1, 19);
    const int frogs = input.ConsumeIntegralInRange(2, CGameBoard::kMaxFrogs);
    const int bugs = input.ConsumeIntegralInRange(1, CGameBoard::kMaxBugs);
    g_random.m_nState = input.ConsumeIntegral<std::uint32_t>();
    const std::vector<std::uint8_t> settings = input.ConsumeRemainingBytes<std::uint8_t>();
    WriteWholeFile(kSettingsFile, settings.data(), settings.size());

    CGameBoard& board = *g_board;
    board.m_EqnGen = CEqnGen();
    board.m_EqnGen.UpdateSettingsFile(1);
    board.m_nLevel = level;
    board.SetDiduCount(frogs);
    board.m_nBugs = bugs;
    board.MakeLevelEquations();
    CheckBoard(board);
    return 0;
}
