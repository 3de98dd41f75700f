/*
 * Condenses the rows of a player's finished levels into the figures of the progress report.
 * FiguresOf makes one pass over the rows for the highest level and the per-kind counts. It then
 * hands the same rows to GameTallies for the per-game counts and to MostMissed for the most
 * repeated mistakes. Per-kind counts come from each level's equation labels and mistakes, while
 * per-game counts come from its nBugs and nWrongClicks, so the two can differ.
 */
#include "app/progress/progressfigures.h"

#include <algorithm>
#include <map>
#include <tuple>

int Tally::Percent() const {
    if (IsEmpty()) {
        return 0;
    }
    const std::int64_t nAll = std::int64_t{nRight} + nWrong;
    // Rounds half up without floating point: with 2 right and 1 wrong, (400 + 3) / 6 gives 67 for
    // 66.7 percent. The 64-bit sums keep nRight * 200 from overflowing int.
    return static_cast<int>((std::int64_t{nRight} * 200 + nAll) / (2 * nAll));
}

namespace {

Tally& KindTally(ProgressFigures& figures, std::string_view label) {
    return figures.byKind[static_cast<std::size_t>(KindOf(label))];
}

void CountKinds(ProgressFigures& figures, const LevelRecord& level) {
    for (const std::string& label : level.equations) {
        ++KindTally(figures, label).nRight;
    }
    for (const Mistake& mistake : level.mistakes) {
        ++KindTally(figures, mistake.strEquation).nWrong;
    }
}

// Games in the order their first level was played.
std::vector<GameTally> GameTallies(const LevelRows& rows) {
    std::vector<GameTally> games;
    std::map<std::int64_t, std::size_t> index;
    for (const LevelRow& row : rows) {
        // try_emplace inserts only a game key not seen yet and gives it the next slot, so games
        // keep the order of their first row.
        const auto [it, bNew] = index.try_emplace(row.nGame, games.size());
        if (bNew) {
            games.push_back({row.strGameStarted, {}});
        }
        Tally& tally = games[it->second].tally;
        tally.nRight += row.level.nBugs;
        tally.nWrong += row.level.nWrongClicks;
    }
    return games;
}

std::vector<MissedEquation> MostMissed(const LevelRows& rows) {
    std::map<std::pair<std::string, char>, int> counts;
    for (const LevelRow& row : rows) {
        for (const Mistake& mistake : row.level.mistakes) {
            ++counts[{mistake.strEquation, mistake.cVariable}];
        }
    }
    std::vector<MissedEquation> missed;
    for (const auto& [key, nTimes] : counts) {
        missed.push_back({key.first, key.second, nTimes});
    }
    // stable_sort keeps the map's key order among equal counts, so ties are listed by equation and
    // then by variable.
    std::stable_sort(missed.begin(), missed.end(),
                     [](const auto& a, const auto& b) { return a.nTimes > b.nTimes; });
    missed.resize(std::min(missed.size(), ProgressFigures::kMostMissed));
    return missed;
}

}  // namespace

ProgressFigures FiguresOf(const LevelRows& rows) {
    ProgressFigures figures;
    for (const LevelRow& row : rows) {
        figures.nHighestLevel = std::max(figures.nHighestLevel, row.level.nLevel);
        CountKinds(figures, row.level);
    }
    figures.nLevels = static_cast<int>(rows.size());
    std::vector<GameTally> games = GameTallies(rows);
    figures.nGames = static_cast<int>(games.size());
    // With 13 games nSkip is 3 and games 4 to 13 are charted; with 10 or fewer nothing is skipped.
    const std::size_t nSkip = games.size() - std::min(games.size(), ProgressFigures::kChartedGames);
    figures.lastGames.assign(games.begin() + static_cast<std::ptrdiff_t>(nSkip), games.end());
    figures.mostMissed = MostMissed(rows);
    return figures;
}
