#pragma once

#include <QImage>
#include <QObject>
#include <QString>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <set>
#include <string>

#include "platform/drawing/geometry.h"

class CGameBoard;
class CPlopperApp;
class CLabelSprite;

// From now on calendar seconds pass nSpeed times as fast as real ones, so that the level
// screens do; SetClockSource({}) brings the real clock back.
void InstallDemoClock(int nSpeed);

// Plays one whole game as a child would, pressing the mouse on the view where the pond shows
// (Big Pond on or off, at any window size): it reads the board, selects a frog and clicks its
// bug, now and then clicks a wrong bug or the water, and makes a mess of one level so that a
// demotion shows too. It saves PNG screenshots of the moments that matter in the current
// directory, those of the level screens timed on the program's clock, and calls `finished`
// once the next game has begun.
class CDemoPlayer : public QObject {
public:
    static constexpr int kMovePeriodMs = 150;

    CDemoPlayer(CPlopperApp& app, std::uint32_t seed, std::function<void()> finished);
    ~CDemoPlayer() override;

    void Start();
    // One move of the child; what the timer runs every kMovePeriodMs, public so that tests can
    // play without waiting.
    void Move();
    // The screenshots saved so far, in order.
    const std::vector<std::string>& Shots() const { return m_shots; }

private:
    CGameBoard& Board();
    void Click(int x, int y);
    void AfterClick(int nLevelBefore, bool bLevelEnded);
    void OnPumpPass();
    void KeepIntroPicture(std::int64_t nNow);
    void SaveIntroPicture();
    bool TryWrongClick();
    bool TryMiss();
    bool TryRightClick();
    // A point where a click reaches an active bug whose value is wanted.
    std::optional<CPoint> BugInReach(const std::function<bool(int)>& wanted);
    bool Chance(int nOneIn);
    int WrongClicksWanted() const;
    void Shoot(const std::string& name);
    void ShootOnce(const std::string& name);
    void Save(const QImage& picture, const std::string& name);

    CPlopperApp& m_app;
    std::function<void()> m_finished;
    QTimer m_timer;
    std::minstd_rand m_dice;
    std::int64_t m_nScreenStart = 0;  // clock second the level screen in progress began at
    bool m_bInScreen = false;
    // The intro's last picture: the one at its latest new clock second, saved once it returns.
    QImage m_introPicture;
    std::int64_t m_nIntroPictureTime = 0;
    int m_nTurn = 1;
    int m_nWrongThisTurn = 0;
    int m_nMoves = 0;
    bool m_bGameOver = false;
    std::set<std::string> m_taken;
    std::vector<std::string> m_shots;
};
