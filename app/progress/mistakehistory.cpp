/*
 * Groups the mistakes of kept level rows and of the level in play by game, then reverses both the
 * games and each game's mistakes.
 */
#include "app/progress/mistakehistory.h"

#include <algorithm>

std::vector<GameMistakes> MistakesByGame(const LevelRows& rows, const GameInPlay& game) {
    std::vector<std::int64_t> keys;
    std::vector<GameMistakes> games;
    for (const LevelRow& row : rows) {
        // A new group starts only when a row's key differs from the row before, so the rows must
        // arrive grouped by game.
        if (keys.empty() || keys.back() != row.nGame) {
            keys.push_back(row.nGame);
            games.push_back({row.strGameStarted, {}});
        }
        std::vector<Mistake>& mistakes = games.back().mistakes;
        mistakes.insert(mistakes.end(), row.level.mistakes.begin(), row.level.mistakes.end());
    }
    // Mistakes in play join the last group only when it is the game in play. Otherwise, including
    // a game without a key yet, they open a group of their own.
    if (game.nGame == 0 || keys.empty() || keys.back() != game.nGame) {
        games.push_back({game.strStarted, {}});
    }
    std::vector<Mistake>& current = games.back().mistakes;
    current.insert(current.end(), game.inPlay.begin(), game.inPlay.end());
    // A game with no mistakes at all, including an empty in-play group, is dropped.
    std::erase_if(games, [](const GameMistakes& g) { return g.mistakes.empty(); });
    for (GameMistakes& g : games) {
        std::reverse(g.mistakes.begin(), g.mistakes.end());
    }
    std::reverse(games.begin(), games.end());
    return games;
}
