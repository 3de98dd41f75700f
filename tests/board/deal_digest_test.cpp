#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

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

// Every level at every seed the clock gives, normal and hard, as the game has always dealt
// them: any change to a draw, a text, a value or a frog's number changes the digest. Each
// level is set up once; every seed then deals it again.
TEST(DealDigest, TheUsualDealStaysAsItWas) {
    GameGlobalsGuard globals(1);
    Digest digest;
    for (const int bPlayHard : {0, 1}) {
        CGameBoard board;
        board.m_bPlayHard = bPlayHard;
        for (int nLevel = 1; nLevel <= 21; ++nLevel) {
            board.m_nLevel = nLevel;
            board.SetDiduCount(std::min(nLevel + 1, CGameBoard::kMaxFrogs));
            board.StartLevel();
            AddDeal(digest, board);
            const int nBugs = board.m_nBugs;
            for (std::uint32_t nSeed = 0; nSeed <= 141; ++nSeed) {
                globals.Seed(nSeed);
                board.m_nBugs = nBugs;
                board.MakeLevelEquations();
                AddDeal(digest, board);
            }
        }
    }
    EXPECT_EQ(digest.Value(), 10390319488416295568ull);
}

}  // namespace
