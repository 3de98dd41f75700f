#include "board/gameboard.h"

#include <cstdint>

#include "board/globals.h"
#include "board/heldgame.h"
#include "board/markpicture.h"
#include "board/pond.h"
#include "equations/random.h"
#include "platform/services/resourceids.h"
#include "platform/storage/archive.h"
#include "sound/soundplayer.h"

int g_bGameActive = 1;
float g_fGameClock = 0.0f;

namespace {

constexpr const char* kFontFace = "palatino bold";
constexpr CRect kTadpoleBand(0, 372, 640, 412);
constexpr CRect kBonusLane(0, 70, 640, 362);

std::unique_ptr<CBitmapStrip> MakeStrip(PictureRun pictures) {
    return std::make_unique<CBitmapStrip>(pictures);
}

void CreateFonts(CGameBoard& board) {
    board.m_fontLarge.CreatePointFont(190, kFontFace);
    board.m_fontSmall.CreatePointFont(140, kFontFace);
    board.m_fontDidu.CreatePointFont(160, kFontFace);
    board.m_fontPaused.CreatePointFont(360, kFontFace);
}

void LoadMarkAndBallStrips(CGameBoard& board) {
    board.m_pBonusStrip = MakeStrip(kBonusBallPicture);
    board.m_pRightStrip = MakeMarkStrip(kRightMarkLook, &board.m_fontLarge);
    board.m_pWrongStrip = MakeMarkStrip(kWrongMarkLook, &board.m_fontLarge);
    board.m_pTadpoleStrip = MakeStrip(kTadpolePictures);
}

void ResetCounters(CGameBoard& board) {
    board.m_nScore = 0;
    board.m_ptBonusStart = CPoint(570, 60);
    board.SetDiduCount(2);
    board.m_fMunchyTime = 0.0f;
    board.m_nLevel = 1;
    board.m_bQuiet = 0;
    board.m_nSelDidu = 0;
    board.m_nBugBonusBase = 0;
    board.m_bNewGamePending = 0;
    board.m_bTongueShown = 0;
    board.m_pMarkStrip = nullptr;
}

// The ball drifts down a pixel a frame and bounces inside its lane.
void InitBonusBall(CGameBoard& board) {
    board.m_BonusSprite.Init(board.m_pBonusStrip.get(), board.m_ptBonusStart.x,
                             board.m_ptBonusStart.y, 70, 70, kBonusLane, 0.0f, 1.0f);
}

// The frogs wait below the visible pond until a level places them. Each starts its animation
// forward, whatever direction the shared strip had reached.
void CreateFrogs(CGameBoard& board) {
    for (int i = 0; i < CGameBoard::kMaxFrogs; ++i) {
        auto& frog = board.m_pFrogs[static_cast<std::size_t>(i)];
        frog = std::make_unique<CDiduSprite>(board.m_pDiduStrip.get(), 60 * i, 422, 60, 60,
                                             kPondRect, 0, 0);
        frog->m_nFrameStep = 1;
    }
}

// The three draws per tadpole, in this order, fix the random sequence every later level sees.
void CreateTadpoles(CGameBoard& board) {
    for (int i = 0; i < CGameBoard::kTadpoles; ++i) {
        const int a = g_random.Next(1, 3);
        const int b = g_random.Next(2, 10);
        const int c = g_random.Next(362, 422);
        auto& tadpole = board.m_pTadpoles[static_cast<std::size_t>(i)];
        tadpole = std::make_unique<CTadpoleSprite>(board.m_pTadpoleStrip.get(), 8 * i, c, 30, 12,
                                                   kTadpoleBand, static_cast<float>(b),
                                                   static_cast<float>(a));
        tadpole->m_nFrameStep = 1;
    }
}

}  // namespace

// The bug-look strips and the bug slots stay empty until SetupLevel places the bugs.
CGameBoard::CGameBoard() {
    CreateFonts(*this);
    m_pDiduStrip = MakeStrip(kDiduPictures);
    m_nBugs = 1;
    LoadMarkAndBallStrips(*this);
    ResetCounters(*this);
    InitBonusBall(*this);
    CreateFrogs(*this);
    CreateTadpoles(*this);
    SetupLevel(2, 2);
}

CGameBoard::~CGameBoard() {
    m_fontLarge.DeleteObject();
    m_fontSmall.DeleteObject();
    m_fontDidu.DeleteObject();
    m_fontPaused.DeleteObject();
}

// Whatever asked for a new game, this is it: a game over that asked for one meanwhile (New Game
// pressed during the last level end) must not start a second.
void CGameBoard::NewGame() {
    m_Mistakes.Clear();
    m_bIntroPending = 1;
    m_bNewGamePending = 0;
    m_bPaused = 0;
    m_nTadpolesLeft = kTadpoles;
    for (auto& tadpole : m_pTadpoles) {
        tadpole->m_bActive = 1;
    }
    m_nLevel = 1;
    m_nFrogs = 2;
    m_nScore = 0;
    m_nBonus = 0;
    m_nNetRight = 0;
    m_nAccuracyBonus = 0;
    m_bLastRight = 0;
    m_nStreak = 0;
    if (m_pLevelListener != nullptr) {
        m_pLevelListener->GameStarted();
    }
}

int CGameBoard::SetDiduCount(int n) {
    m_nFrogs = n;
    if (n <= 2) {
        m_nFrogs = 2;
    }
    if (m_nFrogs >= kMaxFrogs) {
        m_nFrogs = kMaxFrogs;
    }
    return m_nFrogs;
}

// The table may open a modal dialog; frames go on behind it with the game held.
int CGameBoard::RecordHighScore() {
    const CHeldGame held(*this);
    return m_HighScores.CheckScore(m_nScore, m_nLevel);
}

void CGameBoard::PlaySound(int nSound) {
    g_soundPlayer.Play(nSound);
}

// A damaged field leaves the option as it was; any nonzero stored value reads as set.
void CGameBoard::Serialize(CArchive& ar) {
    try {
        if (ar.IsStoring()) {
            ar << static_cast<std::int32_t>(m_bPlayHard);
        } else {
            std::int32_t bPlayHard = 0;
            ar >> bPlayHard;
            m_bPlayHard = bPlayHard != 0 ? 1 : 0;
        }
    } catch (const CArchiveException&) {
    }
}
