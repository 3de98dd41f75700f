// The big pond's geometry: where the pond shows and which pond pixel a point of the window
// reaches, at the scales big screens give.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <vector>

#include "app/view/bigpond.h"

namespace {

const QSize kPond(640, 422);

struct Area {
    QSize size;
    double fScale;
};

const Area kAreas[] = {
    {{640, 422}, 1.0},
    {{960, 633}, 1.5},
    {{1280, 900}, 2.0},
    {{1728, 1200}, 2.7},
    {{1920, 1080}, 1080.0 / 422},
    {{7680, 4320}, 4320.0 / 422},
    {{3000, 500}, 500.0 / 422},
    {{641, 423}, 641.0 / 640},
};

TEST(BigPond, FillsTheAreaWithItsShapeKeptAndCentred) {
    for (const Area& area : kAreas) {
        const CBigPond pond(kPond, area.size);
        const QRectF target = pond.Target();
        EXPECT_DOUBLE_EQ(pond.Scale(), area.fScale) << area.size.width();
        EXPECT_NEAR(target.width() / target.height(), 640.0 / 422.0, 1e-9);
        EXPECT_NEAR(target.left() * 2 + target.width(), area.size.width(), 1e-9);
        EXPECT_NEAR(target.top() * 2 + target.height(), area.size.height(), 1e-9);
        EXPECT_TRUE(target.width() == area.size.width() || target.height() == area.size.height());
    }
}

// Each pond pixel, edge lines included, is reached from anywhere inside the square it shows
// as, and from nowhere else: its first and last points and its centre.
TEST(BigPond, EveryPointOfAShownPixelMapsBackToThatPixel) {
    for (const Area& area : kAreas) {
        const CBigPond pond(kPond, area.size);
        const QRectF target = pond.Target();
        const double s = pond.Scale();
        const double kInside = 1e-6;
        for (int x = 0; x < kPond.width(); ++x) {
            const int y = x * (kPond.height() - 1) / (kPond.width() - 1);
            for (const double f : {kInside, 0.5, 1.0 - kInside}) {
                const QPointF point(target.left() + (x + f) * s, target.top() + (y + f) * s);
                ASSERT_EQ(pond.ToPond(point), QPoint(x, y))
                    << "area " << area.size.width() << "x" << area.size.height() << " f " << f;
            }
        }
    }
}

// What a program clicks at to reach a pond pixel (the demo) is reached at every scale, a pond
// shrunk below its own size included.
TEST(BigPond, APixelsCentreInTheAreaMapsBackToThatPixel) {
    std::vector<QSize> sizes{{1, 1}, {333, 211}, {600, 400}};
    for (const Area& area : kAreas) {
        sizes.push_back(area.size);
    }
    for (const QSize size : sizes) {
        const CBigPond pond(kPond, size);
        for (int x = 0; x < kPond.width(); ++x) {
            const QPoint pixel(x, x * (kPond.height() - 1) / (kPond.width() - 1));
            ASSERT_EQ(pond.ToPond(pond.ToArea(pixel)), pixel)
                << size.width() << "x" << size.height();
        }
    }
}

TEST(BigPond, TheBlackAroundThePondMapsToNothing) {
    for (const Area& area : kAreas) {
        const CBigPond pond(kPond, area.size);
        const QRectF t = pond.Target();
        const double e = 1e-6;
        for (const QPointF point :
             {QPointF(t.left() - e, t.top()), QPointF(t.left(), t.top() - e),
              QPointF(t.right() + e, t.bottom() - 1), QPointF(t.right() - 1, t.bottom() + e)}) {
            EXPECT_EQ(pond.ToPond(point), std::nullopt) << point.x() << "," << point.y();
        }
    }
}

// A window shrunk to a pixel, or to nothing, shows what fits and maps no click.
TEST(BigPond, TinyAndEmptyAreasStayDefined) {
    const CBigPond pixel(kPond, {1, 1});
    EXPECT_GT(pixel.Scale(), 0.0);
    EXPECT_TRUE(pixel.ToPond({0.5, 0.5}).has_value());
    for (const QSize size : {QSize(0, 0), QSize(0, 300), QSize(300, -1)}) {
        const CBigPond none(kPond, size);
        EXPECT_EQ(none.Scale(), 0.0);
        EXPECT_EQ(none.ToPond({0, 0}), std::nullopt);
        QImage canvas(4, 4, QImage::Format_RGB32);
        canvas.fill(Qt::white);
        QPainter painter(&canvas);
        none.Paint(painter, QImage(640, 422, QImage::Format_RGB32), canvas.rect());
        painter.end();
        EXPECT_EQ(canvas.pixel(1, 1), qRgb(0, 0, 0));
    }
}

// What a part of the pond changes is repainted wholly, the filter's spill included.
TEST(BigPond, APondRectangleRepaintsEveryPixelItShowsIn) {
    for (const Area& area : kAreas) {
        const CBigPond pond(kPond, area.size);
        const QRect part(137, 40, 6, 90);
        const QRect repaint = pond.ToArea(part);
        const QRectF shown(pond.Target().left() + part.left() * pond.Scale(),
                           pond.Target().top() + part.top() * pond.Scale(),
                           part.width() * pond.Scale(), part.height() * pond.Scale());
        EXPECT_TRUE(QRectF(repaint).contains(
            shown.adjusted(-pond.Scale(), -pond.Scale(), pond.Scale(), pond.Scale())))
            << area.size.width();
    }
}

// The pond drawn big is the pond: its colours where its pixels show, black around it;
// on a screen of device pixel ratio 2 the same, drawn with every device pixel.
TEST(BigPond, PaintsThePondScaledOnBlack) {
    QImage source(640, 422, QImage::Format_RGB32);
    source.fill(qRgb(20, 160, 60));
    source.setPixel(320, 200, qRgb(250, 250, 0));
    const CBigPond pond(kPond, {1920, 1080});
    for (const int nRatio : {1, 2}) {
        QImage canvas(1920 * nRatio, 1080 * nRatio, QImage::Format_RGB32);
        canvas.setDevicePixelRatio(nRatio);
        canvas.fill(Qt::white);
        QPainter painter(&canvas);
        pond.Paint(painter, source, QRect(0, 0, 1920, 1080));
        painter.end();
        const auto at = [&](QPointF logical) { return canvas.pixel((logical * nRatio).toPoint()); };
        EXPECT_EQ(at({10, 540}), qRgb(0, 0, 0)) << nRatio;
        EXPECT_EQ(at({1910, 540}), qRgb(0, 0, 0)) << nRatio;
        EXPECT_EQ(at({960, 100}), qRgb(20, 160, 60)) << nRatio;
        const QPointF centre = pond.Target().topLeft() + QPointF(320.5, 200.5) * pond.Scale();
        EXPECT_GT(qRed(at(centre)), 180) << "the yellow pixel shows yellow: " << nRatio;
        // Smoothly filtered: between the yellow pixel and its green neighbour, a blend.
        const QRgb edge = at(centre + QPointF(pond.Scale(), 0) * 0.5);
        EXPECT_GT(qRed(edge), 20) << nRatio;
        EXPECT_LT(qRed(edge), 250) << nRatio;
    }
}

}  // namespace
