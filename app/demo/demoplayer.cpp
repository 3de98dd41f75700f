#include "app/demo/demoplayer.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <chrono>

#include "app/demo/bugsight.h"
#include "app/document/plopperdoc.h"
#include "app/shell/plopperapp.h"
#include "app/view/plopperview.h"
#include "board/gameboard.h"
#include "platform/services/clock.h"

namespace {

// The turn the child makes a mess of (more than twice as many wrong clicks as frogs), and the
// one where a few too many wrong clicks just miss the next level.
constexpr int kSloppyTurn = 3;
constexpr int kCarelessTurn = 6;
// Clock seconds into a level screen at which its screenshots are taken, on the clock the
// screens themselves follow: the credits with their frog, the score screen's balls. The
// intro's own shot is its last picture, the end's the congratulation, up from its first pass.
constexpr std::int64_t kCreditsShotSeconds = 1;
constexpr std::int64_t kScoreShotSeconds = 3;

CPoint Centre(const CRect& rc) {
    return {(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
}

std::int64_t Now() {
    return CTime::GetCurrentTime().GetTime();
}

}  // namespace

void InstallDemoClock(int nSpeed) {
    const auto start = std::chrono::steady_clock::now();
    const std::int64_t startSeconds = Now();
    SetClockSource([start, startSeconds, nSpeed] {
        const auto elapsed = std::chrono::steady_clock::now() - start;
        return startSeconds +
               std::chrono::duration_cast<std::chrono::seconds>(elapsed * nSpeed).count();
    });
}

CDemoPlayer::CDemoPlayer(CPlopperApp& app, std::uint32_t seed, std::function<void()> finished)
    : m_app(app), m_finished(std::move(finished)), m_dice(seed + 1) {
    m_timer.setInterval(kMovePeriodMs);
    connect(&m_timer, &QTimer::timeout, this, [this] { Move(); });
}

CDemoPlayer::~CDemoPlayer() {
    m_app.Pump().SetObserver({});
    m_app.Pump().Release(&m_timer);
}

void CDemoPlayer::Start() {
    m_app.Pump().Hold(&m_timer);
    m_app.Pump().SetObserver([this] { OnPumpPass(); });
    m_timer.start();
}

CGameBoard& CDemoPlayer::Board() {
    return m_app.Document().m_board;
}

bool CDemoPlayer::Chance(int nOneIn) {
    return std::uniform_int_distribution<int>(1, nOneIn)(m_dice) == 1;
}

void CDemoPlayer::Move() {
    m_bInScreen = false;
    CGameBoard& board = Board();
    if (m_bGameOver) {
        if (!board.m_bNewGamePending) {
            m_timer.stop();
            m_finished();
        }
        return;
    }
    if (board.m_bIntroPending) {
        return;
    }
    SaveIntroPicture();
    if (++m_nMoves == 8) {
        ShootOnce("3-play");
    }
    // On its messy turns the child keeps clicking wrong bugs before it gets any right.
    const bool bMessy = m_nTurn == kSloppyTurn || m_nTurn == kCarelessTurn;
    const bool bWrong =
        m_nWrongThisTurn < WrongClicksWanted() && (bMessy || Chance(10)) && TryWrongClick();
    if (!bWrong && !(Chance(20) && TryMiss())) {
        TryRightClick();
    }
}

int CDemoPlayer::WrongClicksWanted() const {
    const int nFrogs = m_app.Document().m_board.m_nFrogs;
    if (m_nTurn == kSloppyTurn) {
        return 2 * nFrogs + 1;
    }
    return m_nTurn == kCarelessTurn ? nFrogs + 1 : 1;
}

// The selected frog's bug when one is in reach, else another frog's: the frog is selected and
// its bug clicked in one go.
bool CDemoPlayer::TryRightClick() {
    CGameBoard& board = Board();
    for (int f = -1; f < board.m_nFrogs; ++f) {
        const int frog = f < 0 ? board.m_nSelDidu : f;
        const int number = board.m_pFrogs[static_cast<std::size_t>(frog)]->m_nNumber;
        const std::optional<CPoint> at =
            BugInReach([number](int value) { return value == number; });
        if (!at) {
            continue;
        }
        if (frog != board.m_nSelDidu) {
            const CPoint frogAt =
                Centre(board.m_pFrogs[static_cast<std::size_t>(frog)]->m_rcSprite);
            Click(frogAt.x, frogAt.y);
        }
        Click(at->x, at->y);
        return true;
    }
    return false;
}

bool CDemoPlayer::TryWrongClick() {
    CGameBoard& board = Board();
    const int number = board.m_pFrogs[static_cast<std::size_t>(board.m_nSelDidu)]->m_nNumber;
    const std::optional<CPoint> at = BugInReach([number](int value) { return value != number; });
    if (at) {
        ++m_nWrongThisTurn;
        Click(at->x, at->y);
    }
    return at.has_value();
}

std::optional<CPoint> CDemoPlayer::BugInReach(const std::function<bool(int)>& wanted) {
    const CGameBoard& board = Board();
    for (int i = 0; i < board.m_nBugs; ++i) {
        const CLabelSprite& bug = *board.m_pBugs[static_cast<std::size_t>(i)];
        if (bug.m_bActive && wanted(bug.m_nValue)) {
            if (const std::optional<CPoint> at = BugClickPoint(board, i)) {
                return at;
            }
        }
    }
    return std::nullopt;
}

bool CDemoPlayer::TryMiss() {
    CGameBoard& board = Board();
    const int x = std::uniform_int_distribution<int>(40, 600)(m_dice);
    const int y = std::uniform_int_distribution<int>(40, 300)(m_dice);
    for (int i = 0; i < board.m_nBugs; ++i) {
        if (board.m_pBugs[i]->m_bActive && board.m_pBugs[i]->HitTest(x, y)) {
            return false;
        }
    }
    Click(x, y);
    return true;
}

// Pressed where the view shows the pond point, as a player's mouse would be.
void CDemoPlayer::Click(int x, int y) {
    const int nLevelBefore = Board().m_nLevel;
    const int nTadpolesBefore = Board().m_nTadpolesLeft;
    CPlopperView& view = m_app.View();
    const QPointF at = view.FromPond(CPoint(x, y));
    QMouseEvent press(QEvent::MouseButtonPress, at, view.mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&view, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, view.mapToGlobal(at), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&view, &release);
    AfterClick(nLevelBefore, Board().m_nTadpolesLeft != nTadpolesBefore);
}

void CDemoPlayer::AfterClick(int nLevelBefore, bool bLevelEnded) {
    CGameBoard& board = Board();
    m_bInScreen = false;
    if (!bLevelEnded) {
        if (board.m_bTongueShown) {
            ShootOnce("4-tongue");
        }
        return;
    }
    ++m_nTurn;
    m_nWrongThisTurn = 0;
    if (board.m_bNewGamePending) {
        m_bGameOver = true;
    } else if (board.m_nLevel > nLevelBefore) {
        ShootOnce("6-promotion");
    } else if (board.m_nLevel < nLevelBefore) {
        ShootOnce("7-demotion");
    } else {
        ShootOnce("8-just-missed");
    }
}

void CDemoPlayer::OnPumpPass() {
    const std::int64_t nNow = Now();
    if (!m_bInScreen) {
        m_bInScreen = true;
        m_nScreenStart = nNow;
    }
    const std::int64_t nSeconds = nNow - m_nScreenStart;
    const CGameBoard& board = Board();
    if (board.m_bIntroPending) {
        if (nSeconds >= kCreditsShotSeconds) {
            ShootOnce("1-credits");
        }
        KeepIntroPicture(nNow);
    } else if (board.m_bNewGamePending) {
        ShootOnce("9-end");
    } else if (nSeconds >= kScoreShotSeconds) {
        ShootOnce("5-score");
    }
}

// A copy at the first pass of each clock second only: the intro's waits pass far more often.
void CDemoPlayer::KeepIntroPicture(std::int64_t nNow) {
    if (m_taken.contains("2-intro") || (!m_introPicture.isNull() && nNow == m_nIntroPictureTime)) {
        return;
    }
    m_introPicture = m_app.View().Picture();
    m_nIntroPictureTime = nNow;
}

void CDemoPlayer::SaveIntroPicture() {
    if (!m_introPicture.isNull() && m_taken.insert("2-intro").second) {
        Save(m_introPicture, "2-intro");
    }
    m_introPicture = QImage();
}

void CDemoPlayer::ShootOnce(const std::string& name) {
    if (m_taken.insert(name).second) {
        Shoot(name);
    }
}

void CDemoPlayer::Shoot(const std::string& name) {
    Save(m_app.View().Picture(), name);
}

void CDemoPlayer::Save(const QImage& picture, const std::string& name) {
    const std::string file = name + ".png";
    if (picture.save(QString::fromStdString(file), "PNG")) {
        m_shots.push_back(file);
    }
}
