// Whole games through the real window, one after another in one process, with a player who
// also misses, double-clicks, clicks during level screens, opens every option between frames,
// starts new games during a level end and at random moments, resizes the window, damages the
// state file between games, and now and then closes the program (Exit or the window's close,
// between frames or during a level screen) and starts it again. After every event the rules
// that always hold are checked; after every close, that the program would end and that the
// state file is whole.
//
// MUNCHY_SOAK_GAMES sets the number of whole games (3 by default), MUNCHY_SOAK_SEED the seed
// of the player's dice (a failure names the seed and the event, so it replays).
#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <numeric>
#include <optional>
#include <random>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "app/document/difficultydlg.h"
#include "app/document/eqnsettingsdlg.h"
#include "app/document/plopperdoc.h"
#include "app/document/soundsdlg.h"
#include "app/shell/commandids.h"
#include "app/shell/mainframe.h"
#include "app/view/plopperview.h"
#include "appfixture.h"
#include "board/gameboard.h"
#include "board/globals.h"
#include "equations/random.h"
#include "scores/highscoredlg.h"
#include "scores/newhighscoredlg.h"

namespace fs = std::filesystem;

namespace {

constexpr int kDefaultGames = 3;
// A long run says how far it has come after every this many games.
constexpr unsigned long kProgressEvery = 10;
// A seed whose three games hold closes between frames and during a level screen.
constexpr std::uint32_t kDefaultSeed = 9;
// A game that takes more events than this has stopped moving on.
constexpr long kMaxEventsPerGame = 40'000;
constexpr int kSettleMs = 100;

unsigned long EnvNumber(const char* name, unsigned long fallback) {
    const char* text = std::getenv(name);
    return text != nullptr && *text != '\0' ? std::strtoul(text, nullptr, 10) : fallback;
}

// Keeps the view's own timers quiet, so that only the player's events move the game and a
// seed replays exactly.
class TimerMute : public QObject {
protected:
    bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::Timer; }
};

// What a player does now and then between frames, with its relative weight.
struct Event {
    const char* name;
    int nWeight;
    std::function<void()> run;
};

class SoakTest : public AppFixture {
protected:
    void SetUp() override {
        m_seed = static_cast<std::uint32_t>(EnvNumber("MUNCHY_SOAK_SEED", kDefaultSeed));
        m_dice.seed(m_seed);
        g_random.m_nState = m_seed;
        Launch();
        m_events = Events();
    }
    void Launch() {
        Start();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_pApp->MainFrame()));
        m_pApp->View().installEventFilter(&m_mute);
        m_pApp->Pump().SetObserver([this] { DuringLevelScreen(); });
        QApplication::processEvents();
    }
    void TearDown() override {
        m_pApp->Pump().SetObserver({});
        RestoreStateFile();
    }

    int Roll(int nSides) { return std::uniform_int_distribution<int>(0, nSides - 1)(m_dice); }
    bool OneIn(int n) { return Roll(n) == 0; }
    CMainFrame& Window() { return m_pApp->MainFrame(); }
    void Command(int nId) { Window().Action(nId)->trigger(); }

    std::vector<Event> Events();
    void RunEvent();
    // Plans this game's surprises: a close, a Ctrl+N, each at a random event or not at all.
    void PlanGame();
    void Surprise(long nEventsThisGame);
    void ArmClose();
    void RunUntilClosed(const std::function<void()>& step);
    void AnswerDialogs();
    int Answer(CDialog& dialog);
    void DuringLevelScreen();
    void DeliverHeldInput();
    void BetweenGames();
    void DamageStateFile();
    void RestoreStateFile();

    void ClickRight();
    void ClickWrong();
    void ClickEatenBug();
    void Miss();
    void DoubleClick();
    void OptionCommand();
    void Resize();
    // One of the keys, pressed on the view.
    void Key(std::initializer_list<Qt::Key> keys);
    void KeyFrog() { Key({Qt::Key_Left, Qt::Key_Right}); }
    void KeyRing() { Key({Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Up, Qt::Key_Down}); }
    void KeyFeed() { Key({Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}); }

    void HashPicture(const std::string& where);
    void CheckInvariants(const std::string& where);
    void CheckStateFile(const std::string& where);

    std::uint32_t m_seed = kDefaultSeed;
    std::mt19937 m_dice;
    TimerMute m_mute;
    std::vector<Event> m_events;
    bool m_bScreenRan = false;
    std::optional<CPoint> m_lastEaten;
    bool m_bFileDamaged = false;
    long m_nEvents = 0;
    std::map<std::string, long> m_nCounts;
    long m_nCloseAt = -1;
    long m_nNewGameAt = -1;
    std::function<void()> m_close;
    bool m_bCloseInScreen = false;
    std::uint64_t m_nPictureHash = 14695981039346656037ULL;
};

std::vector<Event> SoakTest::Events() {
    return {
        {"frame", 40, [this] { AppFixture::Frame(); }},
        {"right bug", 40, [this] { ClickRight(); }},
        {"wrong bug", 2, [this] { ClickWrong(); }},
        {"miss", 3, [this] { Miss(); }},
        {"double click", 2, [this] { DoubleClick(); }},
        {"eaten bug", 2, [this] { ClickEatenBug(); }},
        {"option", 1, [this] { OptionCommand(); }},
        {"Ctrl+R", 1, [this] { Command(ID_REDRAW); }},
        {"resize", 1, [this] { Resize(); }},
        {"key frog", 2, [this] { KeyFrog(); }},
        {"key ring", 3, [this] { KeyRing(); }},
        {"key feed", 2, [this] { KeyFeed(); }},
    };
}

void SoakTest::Key(std::initializer_list<Qt::Key> keys) {
    const Qt::Key key = keys.begin()[Roll(static_cast<int>(keys.size()))];
    QTest::keyClick(&m_pApp->View(), key,
                    key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
}

void SoakTest::RunEvent() {
    int nRoll = Roll(std::accumulate(m_events.begin(), m_events.end(), 0,
                                     [](int n, const Event& e) { return n + e.nWeight; }));
    const auto event =
        std::ranges::find_if(m_events, [&](const Event& e) { return (nRoll -= e.nWeight) < 0; });
    AnswerDialogs();
    ++m_nCounts[event->name];
    event->run();
    DeliverHeldInput();
    ++m_nEvents;
    // The stand-in output and host keep what they were given; a long run would pile it up.
    m_audio.m_played.clear();
    m_host.m_messages.clear();
    // A close during the event leaves no window to look at; the close itself is checked.
    if (Window().isVisible()) {
        HashPicture(event->name);
        CheckInvariants(event->name);
    }
}

// Every dialog the next event opens gets an answer a player might give.
void SoakTest::AnswerDialogs() {
    m_host.m_shownTemplates.clear();
    m_host.m_script.assign(8, [this](CDialog& dialog) { return Answer(dialog); });
}

int SoakTest::Answer(CDialog& dialog) {
    if (auto* name = dynamic_cast<CNewHighScoreDlg*>(&dialog)) {
        name->m_strName = std::string(static_cast<std::size_t>(Roll(40)), 'a' + Roll(26));
    } else if (auto* eqn = dynamic_cast<CEqnSettingsDlg*>(&dialog)) {
        eqn->m_bMulStar = Roll(2);
        eqn->m_bDivSlash = Roll(2);
    } else if (auto* hard = dynamic_cast<CDifficultyDlg*>(&dialog)) {
        hard->m_bPlayHard = Roll(2);
    } else if (auto* sounds = dynamic_cast<CSoundsDlg*>(&dialog)) {
        sounds->m_bSoundOn = Roll(2);
    } else if (auto* table = dynamic_cast<CHighScoreDlg*>(&dialog); table && OneIn(8)) {
        table->OnClear();
    }
    return OneIn(4) ? IDCANCEL : IDOK;
}

// The window system keeps the player's input while a level screen holds the game and hands
// it over once the screen has returned. The pump's passes only note that a screen ran (how
// many there are depends on the real clock); what the player did meanwhile is rolled after
// it, so a seed replays: clicks anywhere and, now and then, Ctrl+N.
void SoakTest::DuringLevelScreen() {
    EXPECT_TRUE(m_pApp->View().IsBusy()) << "the pump passed while no screen held the game";
    m_bScreenRan = true;
    if (m_close && m_bCloseInScreen) {
        std::exchange(m_close, {})();
    }
}

// A close or a new game may come in any game, at any of its first events.
void SoakTest::PlanGame() {
    constexpr int kEventsOfAGame = 600;
    m_nCloseAt = OneIn(2) ? Roll(kEventsOfAGame) : -1;
    m_nNewGameAt = OneIn(3) ? Roll(kEventsOfAGame) : -1;
}

void SoakTest::Surprise(long nEventsThisGame) {
    if (nEventsThisGame == m_nNewGameAt) {
        ++m_nCounts["Ctrl+N between frames"];
        QTest::keyClick(&Window(), Qt::Key_N, Qt::ControlModifier);
        CheckInvariants("Ctrl+N");
    }
    if (nEventsThisGame == m_nCloseAt) {
        ArmClose();
    }
}

// Exit, or the window's close as the window manager and Alt+F4 send it; at once, or at the
// first pass of the next level screen.
void SoakTest::ArmClose() {
    const bool bExit = OneIn(2);
    m_close = [this, bExit] {
        if (bExit) {
            Command(ID_APP_EXIT);
        } else {
            Window().close();
        }
    };
    m_bCloseInScreen = OneIn(2);
    ++m_nCounts[std::string(bExit ? "Exit" : "close") +
                (m_bCloseInScreen ? " during a level screen" : " between frames")];
    if (!m_bCloseInScreen) {
        RunUntilClosed([this] { std::exchange(m_close, {})(); });
    }
}

// The step runs in the program's event loop, which the close must end. Then the program starts
// again in the same folder, as a player would start it.
void SoakTest::RunUntilClosed(const std::function<void()>& step) {
    constexpr int kStillOpen = 1;
    const int nStatus = RunInEventLoop([&] {
        step();
        if (Window().isVisible()) {
            QCoreApplication::exit(kStillOpen);
        }
    });
    ASSERT_NE(nStatus, kLoopStillRunning) << "seed " << m_seed << ": the closed program runs on";
    if (nStatus == kStillOpen) {
        return;
    }
    ASSERT_FALSE(Window().isVisible());
    CheckStateFile("closed");
    m_pApp->Pump().SetObserver({});
    m_close = {};
    Launch();
    PlanGame();
}

void SoakTest::DeliverHeldInput() {
    if (std::exchange(m_bScreenRan, false)) {
        for (int n = Roll(4); n > 0; --n) {
            ++m_nCounts["click during a level screen"];
            QTest::mouseClick(&m_pApp->View(), Qt::LeftButton, {},
                              QPoint(Roll(CPlopperView::kWidth), Roll(CPlopperView::kHeight)));
        }
        if (OneIn(60)) {
            ++m_nCounts["Ctrl+N during a level screen"];
            QTest::keyClick(&Window(), Qt::Key_N, Qt::ControlModifier);
        }
    }
    QApplication::processEvents();
}

void SoakTest::ClickRight() {
    std::vector<int> frogs(static_cast<std::size_t>(Board().m_nFrogs));
    std::iota(frogs.begin(), frogs.end(), 0);
    std::shuffle(frogs.begin(), frogs.end(), m_dice);
    for (const int frog : frogs) {
        for (const int bug : BugsOf(frog, true)) {
            if (const std::optional<CPoint> at = ClickPoint(bug)) {
                if (Board().m_nSelDidu != frog) {
                    ClickFrog(frog);
                }
                m_lastEaten = at;
                return ClickAt(at->x, at->y);
            }
        }
    }
    AppFixture::Frame();
}

void SoakTest::ClickWrong() {
    for (const int bug : BugsOf(Board().m_nSelDidu, false)) {
        if (const std::optional<CPoint> at = ClickPoint(bug)) {
            return ClickAt(at->x, at->y);
        }
    }
}

void SoakTest::ClickEatenBug() {
    if (m_lastEaten) {
        ClickAt(m_lastEaten->x, m_lastEaten->y);
    }
}

void SoakTest::Miss() {
    ClickAt(Roll(CPlopperView::kWidth), Roll(CPlopperView::kHeight));
}

void SoakTest::DoubleClick() {
    const QPoint at(Roll(CPlopperView::kWidth), Roll(CPlopperView::kHeight));
    QTest::mouseClick(&m_pApp->View(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(&m_pApp->View(), Qt::LeftButton, {}, at);
}

void SoakTest::OptionCommand() {
    static constexpr int kCommands[] = {ID_OPTIONS_EQUATIONS, ID_OPTIONS_DIFFICULTY,
                                        ID_OPTIONS_SOUNDS, ID_OPTIONS_HIGHSCORES, ID_APP_ABOUT};
    Command(kCommands[Roll(std::size(kCommands))]);
}

void SoakTest::Resize() {
    if (OneIn(3)) {
        Window().showMaximized();
    } else {
        Window().showNormal();
        Window().resize(200 + Roll(1200), 150 + Roll(900));
    }
    // An X server resizes the window and exposes it in its own time; the view's timers stay
    // muted meanwhile, so the game does not move on.
    if (QGuiApplication::platformName() == "xcb") {
        QTest::qWait(kSettleMs);
    }
}

// A whole game has ended (its score offered to the table at the next frame): now and then the
// state file is damaged for the next game, or a damage of the last game is mended.
void SoakTest::BetweenGames() {
    if (m_bFileDamaged) {
        RestoreStateFile();
        // The table shown is written out again, as it is by the High Scores window.
        AnswerDialogs();
        Command(ID_OPTIONS_HIGHSCORES);
        CheckInvariants("state file mended");
    } else if (OneIn(5)) {
        ++m_nCounts["state file damaged"];
        DamageStateFile();
    }
}

void SoakTest::DamageStateFile() {
    const fs::path file = m_dir.Path() / CPlopperDoc::kStateFile;
    if (OneIn(2)) {
        fs::permissions(file,
                        fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    } else {
        fs::permissions(file, fs::perms::owner_all, fs::perm_options::add);
        fs::remove(file);
        fs::create_directory(file);
        m_bFileDamaged = true;
    }
}

void SoakTest::RestoreStateFile() {
    const fs::path file = m_dir.Path() / CPlopperDoc::kStateFile;
    if (fs::is_directory(file)) {
        fs::remove_all(file);
    }
    m_bFileDamaged = false;
}

// Every picture shown goes into one hash, printed at the end: a change meant to draw the same
// frames faster must leave it as it was. What the window system shows (on X11, the server's
// pixels) must be that picture.
void SoakTest::HashPicture(const std::string& where) {
    constexpr std::uint64_t kPrime = 1099511628211ULL;
    const QImage picture = m_pApp->View().Picture();
    // A window smaller than the pond shows its top left part.
    const QImage shown = ShownOnScreen(m_pApp->View());
    ASSERT_EQ(shown, picture.copy(shown.rect()))
        << "seed " << m_seed << ": the screen does not show the picture after " << where;
    for (int y = 0; y < picture.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            m_nPictureHash = (m_nPictureHash ^ (row[x] & RGB_MASK)) * kPrime;
        }
    }
}

void SoakTest::CheckInvariants(const std::string& where) {
    const CGameBoard& board = Board();
    SCOPED_TRACE("seed " + std::to_string(m_seed) + ", event " + std::to_string(m_nEvents) + " (" +
                 where + "), level " + std::to_string(board.m_nLevel));
    ASSERT_GE(board.m_nFrogs, 2);
    ASSERT_LE(board.m_nFrogs, CGameBoard::kMaxFrogs);
    ASSERT_GE(board.m_nScore, 0);
    ASSERT_GE(board.m_nTadpolesLeft, 0);
    ASSERT_LE(board.m_nTadpolesLeft, CGameBoard::kTadpoles);
    for (int i = 0; i < board.m_nBugs; ++i) {
        const CLabelSprite& bug = *board.m_pBugs[static_cast<std::size_t>(i)];
        const auto frogs =
            std::span(board.m_pFrogs).first(static_cast<std::size_t>(board.m_nFrogs));
        ASSERT_TRUE(!bug.m_bActive ||
                    std::ranges::any_of(
                        frogs, [&](const auto& frog) { return frog->m_nNumber == bug.m_nValue; }))
            << "bug " << i << " " << bug.m_strLabel << " = " << bug.m_nValue;
    }
    ASSERT_TRUE(std::ranges::is_sorted(board.m_HighScores.m_nScores, std::greater<>()));
    CheckStateFile(where);
}

// The file holds the table shown, unless it has been replaced by a folder.
void SoakTest::CheckStateFile(const std::string& where) {
    if (m_bFileDamaged) {
        return;
    }
    const CHighScoreTracker& table = Board().m_HighScores;
    std::vector<Entry> entries;
    for (std::size_t i = 0; i < CHighScoreTracker::kEntries; ++i) {
        entries.push_back({table.m_strNames[i], table.m_nLevels[i], table.m_nScores[i]});
    }
    const Bytes expected = StateFile(entries, Board().m_bPlayHard);
    const Bytes file = ReadBytes(CPlopperDoc::kStateFile);
    ASSERT_GE(file.size(), expected.size()) << where;
    ASSERT_TRUE(std::equal(expected.begin(), expected.end(), file.begin())) << where;
}

TEST_F(SoakTest, WholeGamesWithRandomEventsKeepEveryRule) {
    const unsigned long nGames = EnvNumber("MUNCHY_SOAK_GAMES", kDefaultGames);
    const auto start = std::chrono::steady_clock::now();
    unsigned long nGamesDone = 0;
    long nEventsThisGame = 0;
    PlanGame();
    while (nGamesDone < nGames && !HasFatalFailure()) {
        if (Board().m_bNewGamePending) {
            ++nGamesDone;
            nEventsThisGame = 0;
            PlanGame();
            if (nGamesDone % kProgressEvery == 0) {
                std::printf("soak: %lu games, %ld events\n", nGamesDone, m_nEvents);
                std::fflush(stdout);
            }
            BetweenGames();
            AnswerDialogs();
            AppFixture::Frame();
            CheckInvariants("new game");
            continue;
        }
        Surprise(nEventsThisGame);
        if (m_close) {
            RunUntilClosed([this] { RunEvent(); });
        } else {
            RunEvent();
        }
        ASSERT_LT(++nEventsThisGame, kMaxEventsPerGame) << "seed " << m_seed;
    }
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    std::printf("soak: seed %u, %lu whole games, %ld events, %.1f s\n", m_seed, nGamesDone,
                m_nEvents, took.count());
    std::printf("soak: picture hash %016llx\n", static_cast<unsigned long long>(m_nPictureHash));
    for (const auto& [name, count] : m_nCounts) {
        std::printf("soak:   %-30s %ld\n", name.c_str(), count);
    }
}

}  // namespace
