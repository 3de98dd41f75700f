// Writes what the player sees at chosen moments of the level end and the intro as PNGs, without
// a window: the score screen once the tally is done, the tadpole message with the promotion,
// and the intro's last screen. The clock is a stand-in that moves one second every 200
// readings, so the animations run at a small, fixed count.
#include <QGuiApplication>
#include <QImage>

#include <cstdio>
#include <map>
#include <string>

#include "board/gameboard.h"
#include "board/pond.h"
#include "equations/random.h"
#include "platform/drawing/dc.h"
#include "platform/services/clock.h"
#include "sound/soundplayer.h"

namespace {

constexpr int kReadingsPerSecond = 200;

// Saves the picture as it stands right after each of the given texts has been drawn.
class SnapshotDC : public CDC {
public:
    SnapshotDC(std::string strFolder, std::map<std::string, std::string> shots)
        : m_strFolder(std::move(strFolder)), m_shots(std::move(shots)) {
        m_picture.CreateCompatibleBitmap(nullptr, kPondWidth, kPondHeight);
        m_pHome = &m_picture;
        m_pBitmap = m_pHome;
    }
    int DrawText(const std::string& text, CRect* lpRect, unsigned nFormat) override {
        const int nHeight = CDC::DrawText(text, lpRect, nFormat);
        const auto shot = m_shots.find(text);
        if (shot != m_shots.end()) {
            Save(shot->second);
            m_shots.erase(shot);
        }
        return nHeight;
    }
    bool AllSaved() const { return m_shots.empty() && m_bSaved; }

private:
    void Save(const std::string& strName) {
        const QImage image(reinterpret_cast<const uchar*>(m_picture.Bits()), kPondWidth,
                           kPondHeight, kPondWidth * 4, QImage::Format_RGB32);
        const std::string strPath = m_strFolder + "/" + strName;
        m_bSaved = image.save(QString::fromStdString(strPath), "PNG");
        if (!m_bSaved) {
            std::fprintf(stderr, "render-levelscreens: cannot write %s\n", strPath.c_str());
        }
    }

    std::string m_strFolder;
    std::map<std::string, std::string> m_shots;
    CBitmap m_picture;
    bool m_bSaved = true;
};

void UseSteppingClock() {
    SetClockSource([nReadings = std::int64_t{0}]() mutable {
        return 1'700'000'000 + nReadings++ / kReadingsPerSecond;
    });
}

// Turn 7 of a game: a quick player with one wrong click.
bool RenderLevelEnd(const std::string& strFolder) {
    CGameBoard board;
    board.NewGame();
    board.m_nLevel = 7;
    board.SetDiduCount(8);
    board.StartLevel();
    board.m_nBugs = 14;
    board.m_nNetRight = 13;
    board.m_nBonus = 830;
    board.m_nAccuracyBonus = 66;
    board.m_nScore = 2345;
    board.m_nTadpolesLeft = 12;
    SnapshotDC dc(strFolder, {{"12 Tadpoles left...", "score.png"},
                              {"YIPPEEEEEE!\nGet ready for Level 8 ...", "tadpoles.png"}});
    board.ShowLevelScore(&dc);
    return dc.AllSaved();
}

bool RenderIntro(const std::string& strFolder) {
    CGameBoard board;
    board.NewGame();
    SnapshotDC dc(strFolder, {{"Get ready for Level 1 ...", "intro.png"}});
    board.ShowLevelIntro(&dc);
    return dc.AllSaved();
}

}  // namespace

int main(int argc, char** argv) {
    // Renders only, so it needs no display: Qt's offscreen platform, whatever the environment.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: render-levelscreens OUT_FOLDER\n");
        return 2;
    }
    g_bSoundOn = 0;
    g_random.m_nState = 7;
    UseSteppingClock();
    return RenderLevelEnd(argv[1]) && RenderIntro(argv[1]) ? 0 : 1;
}
