#pragma once

#include <array>
#include <memory>

#include "board/didusprite.h"
#include "board/labelsprite.h"
#include "board/levelrecord.h"
#include "board/mistakelog.h"
#include "board/tadpolesprite.h"
#include "board/wrongbugnote.h"
#include "equations/eqngen.h"
#include "graphics/bitmapstrip.h"
#include "platform/drawing/font.h"
#include "platform/drawing/geometry.h"
#include "scores/highscoretracker.h"

class CArchive;
class CDC;

// The model and the rules of one game on the pond. Driven from outside: the view calls
// DrawFrame once a frame and the click handler for every press; the document starts games and
// levels. Its data is public: the view, the document and the level flow read and write it.
class CGameBoard {
public:
    static constexpr int kMaxFrogs = 10;
    static constexpr int kTadpoles = 19;
    static constexpr int kBugSlots = 25;
    static constexpr int kMaxBugs = 20;
    // Problems a whole deal may draw for its frogs' numbers: numbers that keep clashing
    // (settings with one value, or none that works) stop costing millions of problems, each of
    // up to a thousand draws; a playable deal draws a few dozen.
    static constexpr int kMaxDealProblems = 2000;
    // Equations a whole deal may fail to make before every further bug copies its frog's first
    // bug: settings under which no equation can be made stop costing seconds a deal, while a
    // playable deal fails a few at most.
    static constexpr int kMaxFailedEquations = 600;
    // What is left of a deal's allowances.
    struct DealBudget {
        int nProblems = kMaxDealProblems;
        int nFailedEquations = kMaxFailedEquations;
    };

    CGameBoard();
    virtual ~CGameBoard();
    CGameBoard(const CGameBoard&) = delete;
    CGameBoard& operator=(const CGameBoard&) = delete;

    // Stores and loads m_bPlayHard only; an archive error leaves it as it was.
    virtual void Serialize(CArchive& ar);

    // Model (gameboard.cpp)
    void NewGame();
    // Clamps n to 2..10; returns the new m_nFrogs.
    int SetDiduCount(int n);
    // Offers the game's score to the table; 1 when it entered.
    int RecordHighScore();
    static void PlaySound(int nSound);

    // Level set-up (layout.cpp)
    void StartLevel();
    void SetupLevel(int nSpread, int nUnused);
    void PlaceBugs();

    // Level equation set (levelequations.cpp)
    // With the fair deal on, a deal it cannot make leaves its warning due rather than opening a
    // box: a level end deals inside its level screen.
    void MakeLevelEquations();
    // Shows a due Fair Deal warning with the game held while it is open; nothing when none is
    // due or while the game is already held (behind another box it waits for the next frame).
    // Every frame calls it first.
    void ShowDueFairDealWarning();
    // Frog numbers and an equation for every bug, in play, without the variable; returns the
    // number of bugs dealt. Draws for the frogs' numbers and failed equations come out of the
    // budget; every frog draws at least once.
    int DealBugEquations(DealBudget& budget);
    int IsDiduNumber(int nValue) const;
    void SortDiduNumbers();
    void PlaceFrogs();
    void ScatterBugs();
    // The deal's variable step over bugs 0..nDealt-1 (at most 25): the digit of the first
    // one-digit first term becomes a wherever it stands alone as its text's first such digit;
    // bugs left without a then copy, text and value, one that has it. Without a one-digit first
    // term every text stays as it is and no random number is drawn.
    void IntroduceVariable(int nDealt);

    // Animation and drawing (drawing.cpp)
    void DrawFrame(CDC* pDC);
    void DrawScore(CDC* pDC);
    void WipeToBlack(CDC* pDC);

    // Interaction (interaction.cpp). pDC draws straight onto the window.
    void OnClick(int x, int y, CDC* pDC);
    void CompleteLevel(CDC* pDC);
    // Keyboard play (interaction.cpp): each key acts as a click on what it names, with the
    // window context a click gets, and shows the bug ring; a click (OnClick) hides it again.
    // Selects the frog nStep places right of the selected one (negative: left), wrapping.
    void SelectFrogByKey(int nStep, CDC* pDC);
    // Moves the ring nStep bugs on (negative: back) through the bugs in play ordered left to
    // right by where they are now, wrapping. A hidden ring only shows, where it was.
    void MoveBugRing(int nStep);
    // Feeds the ring's bug to the selected frog, even one hidden under others. A hidden ring
    // only shows: the player sees which bug goes before it is fed.
    void FeedRingBug(CDC* pDC);

    // Level end and scoring (levelend.cpp)
    void ShowLevelScore(CDC* pDC);

    // Level screens (levelscreens.cpp)
    void ShowLevelIntro(CDC* pDC);
    void ShowCredits(CDC* pDC);
    void ShowPerfectGame(CDC* pDC);

    CPoint m_ptMark;
    CBitmapStrip* m_pMarkStrip = nullptr;  // borrows m_pRightStrip or m_pWrongStrip
    int m_nMarkTicks = 0;
    int m_bQuiet = 0;
    int m_nBugs = 0;
    int m_nBugHeight = 0;
    int m_bPlayHard = 0;
    int m_bNewGamePending = 0;
    int m_nTadpolesLeft = 0;
    int m_bIntroPending = 0;
    // While set nothing on the pond moves or counts and a click only clears it; a new game
    // clears it too. The view keeps the game clock still meanwhile.
    int m_bPaused = 0;
    CHighScoreTracker m_HighScores;
    int m_nBugBonusBase = 0;  // 0 stands for 80; no level end changes it
    CEqnGen m_EqnGen;
    int m_nBonus = 0;
    CLabelSprite m_BonusSprite;
    CPoint m_ptBonusStart;
    std::unique_ptr<CBitmapStrip> m_pWrongStrip;
    std::unique_ptr<CBitmapStrip> m_pRightStrip;
    std::unique_ptr<CBitmapStrip> m_pTadpoleStrip;
    int m_nBugsToEat = 0;
    CPoint m_ptMouth;
    CPoint m_ptPrey;
    int m_bTongueShown = 0;
    float m_fMunchyTime = 0.0f;
    int m_nSelDidu = 0;
    int m_nFrogs = 2;
    std::array<std::unique_ptr<CDiduSprite>, kMaxFrogs> m_pFrogs;
    std::array<std::unique_ptr<CTadpoleSprite>, kTadpoles> m_pTadpoles;
    CFont m_fontLarge;   // bug labels
    CFont m_fontSmall;   // bug labels of three-term equations
    CFont m_fontDidu;    // frog numbers and "Munchy"
    CFont m_fontPaused;  // "Paused"
    int m_nLevel = 1;
    std::unique_ptr<CBitmapStrip> m_pBonusStrip;
    int m_bLastRight = 0;
    int m_nStreak = 0;
    int m_nAccuracyBonus = 0;  // at most 1000
    int m_nNetRight = 0;
    int m_nScore = 0;  // never below 0
    std::unique_ptr<CBitmapStrip> m_pBugStripA;
    std::unique_ptr<CBitmapStrip> m_pBugStripB;
    std::unique_ptr<CBitmapStrip> m_pDiduStrip;
    int m_nSpread = 0;
    std::array<std::unique_ptr<CLabelSprite>, kBugSlots> m_pBugs;

    // Beyond the usual game: fair deals, the wrong clicks of this game, keyboard play, learning
    // help and a calm pond.
    int m_bFairDeal = 0;
    int m_bFairDealWarned = 0;      // the player has been told a fair deal was impossible
    int m_bFairDealWarningDue = 0;  // the box telling so waits for the next frame
    int m_nFairDealTries = 0;       // attempts the last fair deal took
    char m_cVariable = '\0';        // the digit a stands for in this level; '\0' for none
    CMistakeLog m_Mistakes;
    int m_nRingBug = -1;   // the keyboard ring's slot; -1 at a level's start: its leftmost bug
    int m_bRingShown = 0;  // a key was used since the last click
    // Learning help: a wrong bug's note beside its cloud, a ring under the selected frog.
    int m_bLearningHelp = 0;
    CWrongBugNote m_WrongBugNote;  // the last wrong bug's, drawn with learning help only
    int m_bCalmPond = 0;  // bugs and tadpoles at half speed, the time bonus at half the rate
    // The level in play as its record will count it: from its set-up on.
    int m_nLevelTenths = 0;
    int m_nLevelStartScore = 0;
    std::size_t m_nLevelFirstMistake = 0;
    // Told of game starts and level ends; not owned, may be null.
    ILevelListener* m_pLevelListener = nullptr;
};
