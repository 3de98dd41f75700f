// The texts of the pond and the level screens in every language: each one reaches the player
// through the translation, and each one fits the rectangle or band it is drawn in, measured in
// the font it is drawn with.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTranslator>
#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "board/gameboard.h"
#include "board/globals.h"
#include "board/markpicture.h"
#include "flowrecorder.h"
#include "support/randomstate.h"
#include "support/scopedvalue.h"

namespace {

// Wraps every text in guillemets: a text drawn without them never went through a translation.
class PseudoTranslator : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char*, const char* source, const char*, int) const override {
        return "\u00AB" + QString::fromUtf8(source) + "\u00BB";
    }
};

// A word is two letters in a row; equations, numbers and scores have none.
bool HasWord(const std::string& text) {
    const auto letter = [](char c) { return (c | 0x20) >= 'a' && (c | 0x20) <= 'z'; };
    for (std::size_t i = 1; i < text.size(); ++i) {
        if (letter(text[i - 1]) && letter(text[i])) {
            return true;
        }
    }
    return false;
}

class PondTextsTest : public ::testing::Test {
protected:
    void SetUp() override { m_random.Seed(4242); }
    void TearDown() override { QCoreApplication::removeTranslator(&m_translator); }

    void UseTranslation(const std::string& code) {
        QCoreApplication::removeTranslator(&m_translator);
        ASSERT_TRUE(m_translator.load(":/i18n/munchy_" + QString::fromStdString(code) + ".qm"))
            << code;
        QCoreApplication::installTranslator(&m_translator);
    }

    // One finished level of 12 bugs, nWrong of them wrong, and its level screen.
    void LevelEnd(int nLevel, int nFrogs, int nWrong, int nTadpolesLeft) {
        CGameBoard& b = NewBoard();
        b.m_nLevel = nLevel;
        b.SetDiduCount(nFrogs);
        b.m_nBugs = 12;
        b.m_nBugsToEat = 0;
        b.m_nNetRight = 12 - nWrong;
        b.m_nBonus = 0;
        b.m_nAccuracyBonus = 0;
        b.m_nTadpolesLeft = nTadpolesLeft;
        b.ShowLevelScore(&m_dc);
    }

    CGameBoard& NewBoard() {
        m_pBoard = std::make_unique<CGameBoard>();
        m_pBoard->NewGame();
        m_pBoard->SetupLevel(2, 2);
        return *m_pBoard;
    }

    // Every text a game can show: the intro with the credits, the pond with the label over
    // the selected frog, the paused pond, each level-screen message with one and with several
    // tadpoles left, and the last turn with the perfect game.
    void ShowEveryText() {
        const ScopedValue clock(g_fGameClock, 0.0f);
        NewBoard().ShowLevelIntro(&m_dc);
        NewBoard().DrawFrame(&m_dc);
        m_pBoard->m_bPaused = 1;
        m_pBoard->DrawFrame(&m_dc);
        for (const int nTadpoles : {1, 5}) {
            LevelEnd(5, 4, 0, nTadpoles);
            LevelEnd(5, 4, 5, nTadpoles);
            LevelEnd(5, 4, 9, nTadpoles);
            LevelEnd(1, 3, 7, nTadpoles);
        }
        LevelEnd(19, 10, 0, 0);
    }

    RandomStateGuard m_random;
    FakeClock m_clock{1'700'000'000, 1};
    FlowLog m_log{&m_clock};
    RecordingDC m_dc{m_log};
    RecordingAudio m_audio{m_log};
    std::unique_ptr<CGameBoard> m_pBoard;
    QTranslator m_translator;
};

TEST_F(PondTextsTest, EveryWordDrawnComesThroughTheTranslation) {
    PseudoTranslator pseudo;
    QCoreApplication::installTranslator(&pseudo);
    ShowEveryText();
    QCoreApplication::removeTranslator(&pseudo);
    int nWords = 0;
    for (const FlowEvent& e : m_log.Events()) {
        if (e.kind == FlowEvent::Kind::kText && HasWord(e.strText)) {
            ++nWords;
            EXPECT_NE(e.strText.find('\xAB'), std::string::npos) << "untranslated: " << e.strText;
        }
    }
    EXPECT_GT(nWords, 20);
}

// The layout was made for English, which runs a pixel over one label's band; no translation
// may take more room than its rectangle or the English text there.
TEST_F(PondTextsTest, EveryTextFitsItsRectangleInEveryLanguage) {
    std::map<std::tuple<int, int, int, int>, int> englishWidths;
    const auto key = [](const CRect& rc) {
        return std::tuple(rc.left, rc.top, rc.right, rc.bottom);
    };
    ShowEveryText();
    for (const FlowEvent& e : m_log.Events()) {
        if (e.kind == FlowEvent::Kind::kText) {
            int& nWidth = englishWidths[key(e.rc)];
            nWidth = std::max({nWidth, e.nWidest, e.rc.Width()});
        }
    }
    for (const std::string code : {"de", "fr", "es", "it", "pt_BR", "nl"}) {
        SCOPED_TRACE(code);
        UseTranslation(code);
        m_log.Clear();
        ShowEveryText();
        for (const FlowEvent& e : m_log.Events()) {
            if (e.kind == FlowEvent::Kind::kText) {
                const auto english = englishWidths.find(key(e.rc));
                EXPECT_LE(e.nWidest,
                          english != englishWidths.end() ? english->second : e.rc.Width())
                    << "\"" << e.strText << "\" in " << e.rc.left << "," << e.rc.top << " - "
                    << e.rc.right << "," << e.rc.bottom;
            }
        }
    }
}

// Which pixels of a board's mark differ from the mark's picture as drawn at build time: inside
// the words' patch, outside it, in that order.
std::pair<int, int> ChangedPixels(CBitmapStrip& strip, const MarkLook& look) {
    CBitmap drawn;
    EXPECT_TRUE(drawn.LoadBitmap(look.picture.first));
    const CBitmap& shown = *strip.m_pFrames[0];
    std::pair<int, int> changed{0, 0};
    for (int y = 0; y < drawn.Height(); ++y) {
        for (int x = 0; x < drawn.Width(); ++x) {
            const std::size_t i = static_cast<std::size_t>(y * drawn.Width() + x);
            if (shown.Bits()[i] != drawn.Bits()[i]) {
                ++(look.rcWords.PtInRect({x, y}) ? changed.first : changed.second);
            }
        }
    }
    return changed;
}

TEST_F(PondTextsTest, TheMarksSpeakTheTranslationAndStayAsDrawnInEnglish) {
    for (const std::string code : {"en", "de"}) {
        SCOPED_TRACE(code);
        if (code != "en") {
            UseTranslation(code);
        }
        CGameBoard& board = NewBoard();
        for (const auto& [pStrip, look] : {std::pair{board.m_pRightStrip.get(), &kRightMarkLook},
                                           std::pair{board.m_pWrongStrip.get(), &kWrongMarkLook}}) {
            const auto [nInside, nOutside] = ChangedPixels(*pStrip, *look);
            EXPECT_EQ(nOutside, 0);
            if (code == "en") {
                EXPECT_EQ(nInside, 0);
            } else {
                EXPECT_GT(nInside, 100) << "the translated words are drawn";
            }
        }
    }
}

}  // namespace
