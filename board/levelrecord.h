#pragma once

#include <string>
#include <vector>

#include "board/mistakelog.h"

// Where a finished level sent the game.
enum class LevelOutcome { kPromoted, kStayed, kDemoted, kGameOver };

// One finished level as its level end saw it.
struct LevelRecord {
    int nLevel = 0;
    int nFrogs = 0;
    int nBugs = 0;
    int nWrongClicks = 0;
    int nPlayTenths = 0;  // tenths of a second of play: one a frame, none paused or behind a box
    int nPoints = 0;      // what the level's clicks changed the score by, before the bonuses
    int nTimeBonus = 0;
    int nAccuracyBonus = 0;
    int nScore = 0;  // the game's score with this level's bonuses in
    LevelOutcome outcome = LevelOutcome::kStayed;
    std::vector<Mistake> mistakes;       // this level's wrong bugs in the order made
    std::vector<std::string> equations;  // the labels of the level's bugs, each eaten once
};

// Told when a game starts and each time a level ends, once its outcome is decided and before
// the next level is played.
class ILevelListener {
public:
    virtual ~ILevelListener() = default;
    virtual void GameStarted() = 0;
    virtual void LevelFinished(const LevelRecord& record) = 0;
};
