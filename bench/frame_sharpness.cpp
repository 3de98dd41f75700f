// frame-sharpness: how much sharper a frame of the pond is when drawn at scale 3 than when drawn
// at its own size and scaled up 3 times smoothly (as a screen three times the pond's size showed
// it before the pond was drawn at a scale), and how close the scale 3 frame is to the own-size
// one when scaled back down. Prints:
//   edge gradient  the mean Sobel gradient magnitude of the luminance over the edge pixels (a
//                  magnitude of at least kEdge) of the sprites and texts, a hard black to white
//                  step counting 255; higher is sharper
//   edge pixels    how many pixels are edge pixels; fewer for the same drawing is sharper
//   PSNR, MAD      the scale 3 frame averaged down over 3 by 3 blocks against the own-size
//                  frame, over the whole pond: peak signal to noise ratio in dB, and mean
//                  absolute difference per colour channel (0 to 255)
#include <QGuiApplication>
#include <QImage>
#include <cmath>
#include <cstdio>
#include <vector>

#include "board/gameboard.h"
#include "board/globals.h"
#include "board/pond.h"
#include "equations/random.h"
#include "graphics/bitmapstrip.h"
#include "platform/drawing/bitmap.h"
#include "platform/drawing/dc.h"
#include "platform/drawing/qtbridge.h"
#include "platform/services/resourceids.h"
#include "sound/soundplayer.h"

namespace {

constexpr int kScale = 3;
constexpr double kEdge = 32.0;

// Notes what is drawn on it: the sprites' and texts' rectangles, in the pond's units.
class NotingDC : public CDC {
public:
    std::vector<CRect> drawn;

protected:
    void Drawn(const CRect& rc) override { drawn.push_back(rc); }
};

struct Frame {
    QImage image;
    std::vector<CRect> sprites;
};

// A board in the middle of level 19, always the same, over the pond, at scale k.
Frame Compose(int k) {
    g_bSoundOn = 0;
    g_random.m_nState = 71;
    g_fGameClock = 1.0f;
    CGameBoard board;
    board.NewGame();
    board.m_nLevel = 19;
    board.SetDiduCount(10);
    board.StartLevel();
    board.m_bQuiet = 1;
    board.m_nBonus = 1'000'000;
    CBitmap buffer;
    buffer.CreateCompatibleBitmap(nullptr, kPondWidth * k, kPondHeight * k);
    NotingDC dc;
    dc.CreateCompatibleDC(nullptr);
    dc.SetScale(k);
    dc.SelectObject(&buffer);
    CBitmapStrip pond{kPondPicture};
    pond.DrawFrame(&dc, 0, 0);
    dc.drawn.clear();
    board.DrawFrame(&dc);
    return {WrapPixels(buffer).copy(), dc.drawn};
}

double Luminance(QRgb pixel) {
    return 0.299 * qRed(pixel) + 0.587 * qGreen(pixel) + 0.114 * qBlue(pixel);
}

struct Edges {
    double meanGradient = 0.0;
    long pixels = 0;
};

// Over the pixels of `image` (kScale times the pond) inside the rectangles of the pond.
Edges EdgesOf(const QImage& image, const std::vector<CRect>& rects) {
    const int width = image.width();
    const int height = image.height();
    std::vector<double> y(static_cast<std::size_t>(width) * height);
    for (int row = 0; row < height; ++row) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(row));
        for (int x = 0; x < width; ++x) {
            y[static_cast<std::size_t>(row) * width + x] = Luminance(line[x]);
        }
    }
    std::vector<bool> inside(y.size(), false);
    for (const CRect& rc : rects) {
        for (int row = std::max(1, rc.top * kScale); row < std::min(height - 1, rc.bottom * kScale);
             ++row) {
            for (int x = std::max(1, rc.left * kScale); x < std::min(width - 1, rc.right * kScale);
                 ++x) {
                inside[static_cast<std::size_t>(row) * width + x] = true;
            }
        }
    }
    const auto at = [&](int x, int row) { return y[static_cast<std::size_t>(row) * width + x]; };
    Edges edges;
    double sum = 0.0;
    for (int row = 1; row < height - 1; ++row) {
        for (int x = 1; x < width - 1; ++x) {
            if (!inside[static_cast<std::size_t>(row) * width + x]) {
                continue;
            }
            const double gx = at(x + 1, row - 1) + 2 * at(x + 1, row) + at(x + 1, row + 1) -
                              at(x - 1, row - 1) - 2 * at(x - 1, row) - at(x - 1, row + 1);
            const double gy = at(x - 1, row + 1) + 2 * at(x, row + 1) + at(x + 1, row + 1) -
                              at(x - 1, row - 1) - 2 * at(x, row - 1) - at(x + 1, row - 1);
            const double magnitude = std::hypot(gx, gy) / 4.0;
            if (magnitude >= kEdge) {
                sum += magnitude;
                ++edges.pixels;
            }
        }
    }
    edges.meanGradient = edges.pixels > 0 ? sum / static_cast<double>(edges.pixels) : 0.0;
    return edges;
}

// The mean of each kScale by kScale block.
QImage AveragedDown(const QImage& image) {
    QImage small(image.width() / kScale, image.height() / kScale, QImage::Format_RGB32);
    for (int row = 0; row < small.height(); ++row) {
        for (int x = 0; x < small.width(); ++x) {
            int sums[3] = {0, 0, 0};
            for (int dy = 0; dy < kScale; ++dy) {
                for (int dx = 0; dx < kScale; ++dx) {
                    const QRgb pixel = image.pixel(x * kScale + dx, row * kScale + dy);
                    sums[0] += qRed(pixel);
                    sums[1] += qGreen(pixel);
                    sums[2] += qBlue(pixel);
                }
            }
            const int n = kScale * kScale;
            small.setPixel(
                x, row, qRgb((sums[0] + n / 2) / n, (sums[1] + n / 2) / n, (sums[2] + n / 2) / n));
        }
    }
    return small;
}

void Compare(const QImage& a, const QImage& b) {
    double squares = 0.0;
    double absolute = 0.0;
    long n = 0;
    for (int row = 0; row < a.height(); ++row) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, row);
            const QRgb q = b.pixel(x, row);
            for (const int d : {qRed(p) - qRed(q), qGreen(p) - qGreen(q), qBlue(p) - qBlue(q)}) {
                squares += static_cast<double>(d) * d;
                absolute += std::abs(d);
                ++n;
            }
        }
    }
    const double mse = squares / static_cast<double>(n);
    const double psnr = mse > 0.0 ? 10.0 * std::log10(255.0 * 255.0 / mse) : INFINITY;
    std::printf("scale 3 averaged down by 3 against own size: PSNR %.1f dB, MAD %.2f\n", psnr,
                absolute / static_cast<double>(n));
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const Frame own = Compose(1);
    const Frame native = Compose(kScale);
    const QImage scaledUp = own.image.scaled(own.image.size() * kScale, Qt::IgnoreAspectRatio,
                                             Qt::SmoothTransformation);
    std::printf("edges of sprites and texts (gradient at least %.0f) at %d times the pond:\n",
                kEdge, kScale);
    for (const auto& [name, image] :
         {std::pair{"drawn at scale 3", native.image}, std::pair{"own size scaled up", scaledUp}}) {
        const Edges edges = EdgesOf(image, own.sprites);
        std::printf("  %-20s edge gradient %6.1f, edge pixels %ld\n", name, edges.meanGradient,
                    edges.pixels);
    }
    Compare(AveragedDown(native.image), own.image);
    if (argc > 1) {
        native.image.save(QString("%1/native-3.png").arg(argv[1]));
        scaledUp.save(QString("%1/scaled-up-3.png").arg(argv[1]));
        own.image.save(QString("%1/own-1.png").arg(argv[1]));
    }
    return 0;
}
