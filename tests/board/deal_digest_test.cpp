#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <sstream>
#include <string>
#include <vector>

#include "board/gameboard.h"
#include "support/gameglobals.h"

namespace {

// FNV-1a over everything a deal decides and the random state it leaves.
class Digest {
public:
    void Add(const std::string& text) {
        for (const char c : text) {
            m_nHash = (m_nHash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
        }
        Add(std::int64_t{0x7c});
    }
    void Add(std::int64_t nValue) {
        for (int k = 0; k < 8; ++k) {
            m_nHash = (m_nHash ^ static_cast<std::uint64_t>((nValue >> (8 * k)) & 0xff)) *
                      1099511628211ull;
        }
    }
    std::uint64_t Value() const { return m_nHash; }

private:
    std::uint64_t m_nHash = 14695981039346656037ull;
};

void AddDeal(Digest& digest, const CGameBoard& board) {
    for (int i = 0; i < board.m_nFrogs; ++i) {
        digest.Add(board.m_pFrogs[static_cast<std::size_t>(i)]->m_nNumber);
    }
    for (int i = 0; i < board.m_nBugs; ++i) {
        const CLabelSprite& bug = *board.m_pBugs[static_cast<std::size_t>(i)];
        digest.Add(bug.m_strLabel);
        digest.Add(bug.m_nValue);
    }
    digest.Add(board.m_nBonus);
    digest.Add(g_random.m_nState);
}

constexpr int kLevels = 21;
constexpr std::uint32_t kLastSeed = 141;

// What one level dealt: a short digest of each deal (its set-up's own first, then one per seed
// from 0 to kLastSeed) to name the first that changed, and a full digest of all of them.
struct LevelDeals {
    int bPlayHard = 0;
    int nLevel = 0;
    std::uint64_t nDigest = 0;
    std::vector<std::uint16_t> deals;
};

std::uint16_t ShortDigest(std::uint64_t nDigest) {
    return static_cast<std::uint16_t>(nDigest ^ (nDigest >> 16) ^ (nDigest >> 32) ^
                                      (nDigest >> 48));
}

// Every level at every seed the clock gives, normal and hard, as the game deals them. Each
// level is set up once, from the random state the level before left; every seed then deals it
// again.
std::vector<LevelDeals> DealEveryLevel() {
    GameGlobalsGuard globals(1);
    std::vector<LevelDeals> levels;
    for (const int bPlayHard : {0, 1}) {
        CGameBoard board;
        board.m_bPlayHard = bPlayHard;
        for (int nLevel = 1; nLevel <= kLevels; ++nLevel) {
            board.m_nLevel = nLevel;
            board.SetDiduCount(std::min(nLevel + 1, CGameBoard::kMaxFrogs));
            board.StartLevel();
            LevelDeals level{bPlayHard, nLevel, 0, {}};
            Digest all;
            const auto addDeal = [&] {
                Digest one;
                AddDeal(one, board);
                all.Add(static_cast<std::int64_t>(one.Value()));
                level.deals.push_back(ShortDigest(one.Value()));
            };
            addDeal();
            const int nBugs = board.m_nBugs;
            for (std::uint32_t nSeed = 0; nSeed <= kLastSeed; ++nSeed) {
                globals.Seed(nSeed);
                board.m_nBugs = nBugs;
                board.MakeLevelEquations();
                addDeal();
            }
            level.nDigest = all.Value();
            levels.push_back(level);
        }
    }
    return levels;
}

// The table file: lines starting with '#' are comments; every other line is one level: Play
// Hard (0 or 1), the level, then in hex the full digest and the short digest of each deal.
constexpr const char* kTableHeader =
    "# The deals the game has always dealt, read by deal_digest_test.cpp: one line per level,\n"
    "# Play Hard (0 or 1), the level, then in hex the digest of all its deals and a short\n"
    "# digest of each: the level's set-up first, then its deal again at each seed from 0 to 141.\n";

std::vector<LevelDeals> ReadTable(std::istream& in) {
    std::vector<LevelDeals> levels;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') {
            continue;
        }
        std::istringstream fields(line);
        LevelDeals level;
        fields >> level.bPlayHard >> level.nLevel >> std::hex >> level.nDigest;
        for (unsigned nDeal = 0; fields >> nDeal;) {
            level.deals.push_back(static_cast<std::uint16_t>(nDeal));
        }
        levels.push_back(level);
    }
    return levels;
}

void WriteTable(std::ostream& out, const std::vector<LevelDeals>& levels) {
    out << kTableHeader << std::setfill('0');
    for (const LevelDeals& level : levels) {
        out << std::dec << level.bPlayHard << ' ' << level.nLevel << ' ' << std::hex
            << std::setw(16) << level.nDigest;
        for (const std::uint16_t nDeal : level.deals) {
            out << ' ' << std::setw(4) << nDeal;
        }
        out << '\n';
    }
}

std::string LevelName(const LevelDeals& level) {
    return "level " + std::to_string(level.nLevel) +
           (level.bPlayHard ? " with Play Hard" : " without Play Hard");
}

std::string DealName(const LevelDeals& level, std::size_t nDeal) {
    return LevelName(level) +
           (nDeal == 0 ? ", its set-up" : ", its deal at seed " + std::to_string(nDeal - 1));
}

// What differs from the table, the first deal that changed named; empty when every deal is as
// it was.
std::string FirstChange(const std::vector<LevelDeals>& was, const std::vector<LevelDeals>& now) {
    if (was.size() != now.size()) {
        return "the table holds " + std::to_string(was.size()) + " levels, the game dealt " +
               std::to_string(now.size());
    }
    for (std::size_t i = 0; i < now.size(); ++i) {
        const LevelDeals& before = was[i];
        const LevelDeals& level = now[i];
        if (before.bPlayHard != level.bPlayHard || before.nLevel != level.nLevel ||
            before.deals.size() != level.deals.size()) {
            return "the table's line for " + LevelName(before) + " does not fit " +
                   LevelName(level);
        }
        const auto differs =
            std::mismatch(level.deals.begin(), level.deals.end(), before.deals.begin());
        if (differs.first != level.deals.end()) {
            return "the first deal that changed is " +
                   DealName(level, static_cast<std::size_t>(differs.first - level.deals.begin()));
        }
        if (before.nDigest != level.nDigest) {
            return "a deal of " + LevelName(level) + " changed, though its short digest stayed";
        }
    }
    return {};
}

// Any change to a draw, a text, a value or a frog's number changes the digests; the failure
// names the first deal that changed and writes the table as the game deals now.
TEST(DealDigest, TheUsualDealStaysAsItWas) {
    std::ifstream table(MUNCHY_DEAL_DIGESTS);
    ASSERT_TRUE(table) << "cannot read " << MUNCHY_DEAL_DIGESTS;
    const std::vector<LevelDeals> now = DealEveryLevel();
    const std::string changed = FirstChange(ReadTable(table), now);
    if (!changed.empty()) {
        const std::filesystem::path written = std::filesystem::absolute("deal_digests.now.txt");
        std::ofstream out(written);
        WriteTable(out, now);
        ADD_FAILURE() << changed << ". The deals as dealt now are in " << written.string()
                      << "; where the change is meant, copy it over " << MUNCHY_DEAL_DIGESTS;
    }
}

}  // namespace
