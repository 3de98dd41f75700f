#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>
#include <optional>
#include <random>
#include <set>
#include <string>

#include "platform/geometry.h"

class CGameBoard;
class CPlopperApp;
class CLabelSprite;

// Plays one whole game as a child would, through the view's own click handler: it reads the
// board, selects a frog and clicks its bug, now and then clicks a wrong bug or the water, and
// makes a mess of one level so that a demotion shows too. It saves PNG screenshots of the
// moments that matter in the current directory and calls `finished` once the next game has
// begun.
class CDemoPlayer : public QObject {
public:
    static constexpr int kMovePeriodMs = 150;

    CDemoPlayer(CPlopperApp& app, std::uint32_t seed, std::function<void()> finished);
    ~CDemoPlayer() override;

    void Start();
    // The screenshots saved so far, in order.
    const std::vector<std::string>& Shots() const { return m_shots; }

private:
    CGameBoard& Board();
    void Move();
    void Click(int x, int y);
    void AfterClick(int nLevelBefore, bool bLevelEnded);
    void OnPumpPass();
    bool TryWrongClick();
    bool TryMiss();
    bool TryRightClick();
    // A point where a click reaches an active bug whose value is wanted.
    std::optional<CPoint> BugInReach(const std::function<bool(int)>& wanted);
    bool Chance(int nOneIn);
    int WrongClicksWanted() const;
    void Shoot(const std::string& name);
    void ShootOnce(const std::string& name);

    CPlopperApp& m_app;
    std::function<void()> m_finished;
    QTimer m_timer;
    std::minstd_rand m_dice;
    QElapsedTimer m_sinceScreen;  // since the level screen in progress began
    bool m_bInScreen = false;
    bool m_bEndSeen = false;
    int m_nTurn = 1;
    int m_nWrongThisTurn = 0;
    int m_nMoves = 0;
    bool m_bGameOver = false;
    std::set<std::string> m_taken;
    std::vector<std::string> m_shots;
};
