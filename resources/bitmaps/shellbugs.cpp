// The bugs with hard shells: ladybird, beetle and firefly. Each shell is the dark patch their
// white label is written on; the glassy hind wings beat above it.
#include <QLinearGradient>
#include <QRadialGradient>

#include <cmath>

#include "bugparts.h"
#include "bugs.h"
#include "canvas.h"

namespace {

// A shell lit from above: its upper rim shines, the middle (where the label goes) stays deep.
QBrush ShellBrush(const QRectF& bounds, const QColor& rim, const QColor& deep) {
    // The gradient runs straight down the bounds: rim colour only at the top edge, fully deep from
    // 30% to 80% of the height, then darker still (darker(130)) at the bottom edge.
    QLinearGradient gradient(0, bounds.top(), 0, bounds.bottom());
    gradient.setColorAt(0.0, rim);
    gradient.setColorAt(0.3, deep);
    gradient.setColorAt(0.8, deep);
    gradient.setColorAt(1.0, deep.darker(130));
    return QBrush(gradient);
}

// Hips sit 24 apart from x0, and the kick (k - 1) * 5 is -5, 0 and +5, so the outer legs splay;
// each knee sits 5 to the left of hip + kick and 2 below the middle. With x0 = 40 the hips are at
// 40, 64 and 88, and the feet land at 30, 62 and 94.
void ThreeLegs(QPainter& p, qreal hipY, qreal footY, qreal x0) {
    for (int k = 0; k < 3; ++k) {
        const qreal hip = x0 + k * 24;
        const qreal kick = (k - 1) * 5;
        bug::Leg(p, {QPointF(hip, hipY), QPointF(hip + kick - 5, (hipY + footY) / 2 + 2),
                     QPointF(hip + kick * 1.6 - 2, footY)});
    }
}

}  // namespace

QImage DrawLadybird(int frame, int scale) {
    QImage image = art::TransparentCanvas(bug::kWidth, 102, scale);
    QPainter p(&image);
    art::Prepare(p);
    const QColor glass(214, 232, 246);
    // Wings and legs are painted before the head and shell, so the shell covers their roots; the
    // darker back wing goes first, so the front wing lies over it.
    bug::Wing(p, QPointF(74, 28), 36, 15, bug::BeatBetween(frame, -118, -168), glass.darker(104));
    bug::Wing(p, QPointF(62, 27), 38, 16, bug::BeatBetween(frame, -128, -178), glass);
    ThreeLegs(p, 80, 98, 40);

    const QPointF headCentre(116, 58);
    art::FillOutlined(p, art::Ellipse(headCentre, 19, 18),
                      art::LitBrush(QRectF(97, 40, 38, 36), QColor(58, 46, 52)), bug::kInkWidth);
    bug::Antenna(p, QPointF(120, 41), QPointF(134, 22), 0.25, QColor(58, 46, 52));
    bug::Face(p, QPointF(122, 54), 7, QColor(58, 46, 52));

    // The shell comes after the head: its ellipse reaches x = 116, over the back of a head that
    // spans 97 to 135.
    const QRectF shell(8, 17, 108, 72);
    QPainterPath body = art::Ellipse(shell.center(), shell.width() / 2, shell.height() / 2);
    art::FillOutlined(p, body, ShellBrush(shell, QColor(240, 84, 70), QColor(184, 26, 34)), 2.6);
    p.save();
    // The clip trims spots near the rim, such as the one at (104, 66), to the shell's outline;
    // restore drops the clip before the shines.
    p.setClipPath(body);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(52, 30, 34));
    const QPointF spots[] = {{24, 30}, {52, 22}, {86, 24}, {18, 62}, {40, 80}, {76, 82}, {104, 66}};
    for (const QPointF& spot : spots) {
        p.drawEllipse(spot, 7, 6);
    }
    p.restore();
    art::Shine(p, QPointF(40, 27), 12, 4, -8);
    art::Shine(p, QPointF(60, 23), 3, 2, 0);
    return image;
}

QImage DrawBeetle(int frame, int scale) {
    QImage image = art::TransparentCanvas(bug::kWidth, 90, scale);
    QPainter p(&image);
    art::Prepare(p);
    const QColor amber(236, 222, 190);
    bug::Wing(p, QPointF(72, 18), 40, 16, bug::BeatBetween(frame, -112, -160), amber.darker(106));
    bug::Wing(p, QPointF(58, 17), 42, 17, bug::BeatBetween(frame, -124, -172), amber);
    ThreeLegs(p, 70, 88, 38);

    const QColor headColour(40, 44, 86);
    art::FillOutlined(p, art::Ellipse(QPointF(119, 53), 16, 15),
                      art::LitBrush(QRectF(103, 38, 32, 30), headColour), bug::kInkWidth);
    // The horn curls up from the snout.
    QPainterPath horn;
    // A closed sliver: out from the snout to a tip at (132, 18), then back down a second curve to
    // (116, 40).
    horn.moveTo(124, 44);
    horn.quadTo(136, 38, 132, 18);
    horn.quadTo(128, 30, 116, 40);
    horn.closeSubpath();
    art::FillOutlined(p, horn, QColor(70, 70, 120), 1.8);
    bug::Antenna(p, QPointF(114, 40), QPointF(104, 24), -0.3, QColor(70, 70, 120));
    bug::Face(p, QPointF(123, 52), 6.5, headColour);

    const QRectF shell(6, 11, 112, 66);
    const QPainterPath body = art::Ellipse(shell.center(), shell.width() / 2, shell.height() / 2);
    art::FillOutlined(p, body, ShellBrush(shell, QColor(96, 180, 176), QColor(58, 62, 148)), 2.6);
    p.save();
    p.setPen(QPen(QColor(110, 120, 210), 1.6));
    p.setBrush(Qt::NoBrush);
    // Qt arc angles are sixteenths of a degree, counted anticlockwise from three o'clock, so 20°
    // to 160° draws a highlight along the top of the shell, 6 px inside its edge.
    p.drawArc(shell.adjusted(6, 6, -6, -6), 20 * 16, 140 * 16);
    p.restore();
    art::Shine(p, QPointF(44, 20), 14, 4, -6);
    art::Shine(p, QPointF(66, 17), 3, 2, 0);
    return image;
}

namespace {

// The firefly's lantern: a star of light behind its tail that swells and shrinks with the beat.
void LanternGlow(QPainter& p, QPointF centre, qreal size) {
    QPainterPath star;
    const int points = 12;
    // Steps of π/12 for k = 0..24 go once round the circle, alternating tips at `size` with
    // valleys at 0.62 × size; k = 24 lands back on the first tip. For size 20: tips 20 out,
    // valleys 12.4.
    for (int k = 0; k <= 2 * points; ++k) {
        const qreal angle = M_PI * k / points;
        const qreal r = (k % 2 == 0) ? size : size * 0.62;
        const QPointF at = centre + QPointF(std::cos(angle) * r, std::sin(angle) * r);
        k == 0 ? star.moveTo(at) : star.lineTo(at);
    }
    art::FillOutlined(p, star, QColor(255, 244, 150), 0);
    // The core's radius, 0.55 × size, stays inside the valleys at 0.62 × size, so the pale disc
    // never reaches the star's outline.
    art::FillOutlined(p, art::Ellipse(centre, size * 0.55, size * 0.55), QColor(255, 250, 200), 0);
}

}  // namespace

QImage DrawFirefly(int frame, int scale) {
    QImage image = art::TransparentCanvas(bug::kWidth, 96, scale);
    QPainter p(&image);
    art::Prepare(p);
    // At a beat of 0.5 the glow is 20 and the star's tips reach 26 out. The lantern is painted
    // first, so the whole body lies over it.
    const qreal glow = 15 + 5 * std::sin(bug::Beat(frame) * M_PI);
    LanternGlow(p, QPointF(26, 74), glow + 6);
    const QColor glass(220, 236, 226);
    bug::Wing(p, QPointF(70, 12), 34, 14, bug::BeatBetween(frame, -120, -170), glass.darker(104));
    bug::Wing(p, QPointF(58, 11), 36, 15, bug::BeatBetween(frame, -132, -178), glass);
    ThreeLegs(p, 70, 92, 54);

    // Tail segments under the wing covers, the last ones lit.
    const QRectF tail(14, 52, 70, 30);
    art::FillOutlined(p, art::Ellipse(tail.center(), tail.width() / 2, tail.height() / 2),
                      QColor(250, 236, 120), bug::kInkWidth);
    p.save();
    p.setPen(QPen(QColor(214, 170, 70), 1.4));
    // Three slanted lines, from x = 30, 44 and 58 at the top to 34, 48 and 62 at the bottom, mark
    // the segments.
    for (int k = 1; k < 4; ++k) {
        p.drawLine(QPointF(16 + k * 14, 56), QPointF(20 + k * 14, 80));
    }
    p.restore();

    const QColor headColour(52, 44, 62);
    art::FillOutlined(p, art::Ellipse(QPointF(118, 58), 14, 13),
                      art::LitBrush(QRectF(104, 45, 28, 26), headColour), bug::kInkWidth);
    bug::Antenna(p, QPointF(124, 47), QPointF(138, 26), 0.3, QColor());
    bug::Face(p, QPointF(122, 55), 6, headColour);
    // The rosy head shield with its dark spot, over the neck.
    art::FillOutlined(p, art::Ellipse(QPointF(106, 38), 15, 12), QColor(236, 120, 96), 2.0);
    art::FillOutlined(p, art::Ellipse(QPointF(108, 36), 5, 4), QColor(70, 40, 40), 0);

    // The covers go last, over the top of the tail (which starts at y = 52) and the back of the
    // head shield.
    const QRectF covers(4, 8, 108, 58);
    const QPainterPath back =
        art::Ellipse(covers.center(), covers.width() / 2, covers.height() / 2);
    art::FillOutlined(p, back, ShellBrush(covers, QColor(110, 96, 130), QColor(56, 46, 74)), 2.6);
    p.save();
    p.setPen(QPen(QColor(230, 200, 110), 2.0));
    p.setBrush(Qt::NoBrush);
    // Starting at 196° and sweeping 148°, the arc follows the lower edge: a gold rim 3 px inside
    // the covers.
    p.drawArc(covers.adjusted(3, 3, -3, -3), 196 * 16, 148 * 16);
    p.restore();
    art::Shine(p, QPointF(40, 15), 12, 3.4, -6);
    return image;
}
