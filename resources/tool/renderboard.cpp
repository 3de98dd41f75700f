// Draws frames of a dealt level into a 640 by 422 picture, as the view would, and writes the
// last one as a PNG.
#include <QGuiApplication>
#include <QImage>

#include <charconv>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "board/gameboard.h"
#include "board/globals.h"
#include "board/pond.h"
#include "equations/random.h"
#include "graphics/bitmapstrip.h"
#include "platform/drawing/bitmap.h"
#include "platform/drawing/dc.h"
#include "platform/services/resourceids.h"
#include "sound/soundplayer.h"

namespace {

// Defaults for trailing arguments that are left out: level 1, two frogs, seed 0, one frame, normal
// play.
struct Options {
    const char* pszOut = nullptr;
    int nLevel = 1;
    int nFrogs = 2;
    int nSeed = 0;
    int nFrames = 1;
    bool bHard = false;
};

bool ParseInt(const char* psz, int nMin, int nMax, int& nValue) {
    const std::string_view text(psz);
    int n = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    // Rejects trailing text such as '12x' and values outside nMin..nMax; nValue is left unchanged
    // on failure.
    if (ec != std::errc() || end != text.data() + text.size() || n < nMin || n > nMax) {
        return false;
    }
    nValue = n;
    return true;
}

bool ParseOptions(int argc, char** argv, Options& opt) {
    if (argc < 2 || argc > 7) {
        return false;
    }
    opt.pszOut = argv[1];
    // Each later argument is parsed only if it is present, and && stops at the first bad one.
    return (argc <= 2 || ParseInt(argv[2], 1, 99, opt.nLevel)) &&
           (argc <= 3 || ParseInt(argv[3], 2, 10, opt.nFrogs)) &&
           (argc <= 4 || ParseInt(argv[4], 0, 141, opt.nSeed)) &&
           (argc <= 5 || ParseInt(argv[5], 1, 10000, opt.nFrames)) &&
           (argc <= 6 || (opt.bHard = std::strcmp(argv[6], "hard") == 0));
}

void DealLevel(CGameBoard& board, const Options& opt) {
    board.NewGame();
    board.m_bPlayHard = opt.bHard ? 1 : 0;
    board.m_nLevel = opt.nLevel;
    board.SetDiduCount(opt.nFrogs);
    board.StartLevel();
}

}  // namespace

int main(int argc, char** argv) {
    // Renders only, so it needs no display: Qt's offscreen platform, whatever the environment.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    Options opt;
    if (!ParseOptions(argc, argv, opt)) {
        std::fprintf(stderr,
                     "usage: render-board OUT.png [LEVEL 1-99 [FROGS 2-10 [SEED 0-141 "
                     "[FRAMES 1-10000 [hard]]]]]\n");
        return 2;
    }
    g_bSoundOn = 0;
    // Seeding the shared generator before DealLevel makes the deal depend on the seed argument.
    g_random.m_nState = static_cast<std::uint32_t>(opt.nSeed);
    CGameBoard board;
    DealLevel(board, opt);

    CBitmap buffer;
    buffer.CreateCompatibleBitmap(nullptr, kPondWidth, kPondHeight);
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    dc.SelectObject(&buffer);
    CBitmapStrip pond(kPondPicture);
    // Each frame sets the game clock to the frame number, then redraws the pond and the board over
    // it; only the last frame is saved.
    for (int frame = 0; frame < opt.nFrames; ++frame) {
        g_fGameClock = static_cast<float>(frame);
        pond.DrawFrame(&dc, 0, 0);
        board.DrawFrame(&dc);
    }

    // QImage wraps the buffer's pixels without copying, reading rows of kPondWidth pixels at 4
    // bytes each, so buffer must outlive the save below.
    const QImage image(reinterpret_cast<const uchar*>(buffer.Bits()), kPondWidth, kPondHeight,
                       kPondWidth * 4, QImage::Format_RGB32);
    if (!image.save(QString::fromLocal8Bit(opt.pszOut), "PNG")) {
        std::fprintf(stderr, "render-board: cannot write %s\n", opt.pszOut);
        return 1;
    }
    return 0;
}
