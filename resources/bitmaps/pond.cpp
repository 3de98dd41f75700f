/*
 * Paints the 640 × 480 pond backdrop in a fixed back-to-front order: sky and sun, clouds, far
 * bank, water with the bank's reflection, light shafts, ripples, lily pads, sparkles, reeds at
 * both edges, then faint swells in the deep rows. Scattered parts use art::Dice with constant
 * seeds. Several helpers draw with whatever pen the previous one left, so the order also carries
 * painter state: PaintWater and PaintLightShafts rely on the NoPen set earlier.
 */
#include "pond.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <cmath>

#include "canvas.h"

// Morning light from the upper left over a still pond: sky and far bank at the top, lily pads
// in the middle distance, reeds at both sides, and deep calm water below row 300 where the frogs'
// white numbers, the "Munchy" word and the tadpoles have to read.
namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 480;
// Everything above this row is sky and bank. The water gradient and the lily pad layout are
// measured from it.
constexpr qreal kShore = 112;  // where the far bank meets the water

void PaintSky(QPainter& p) {
    QLinearGradient sky(0, 0, 0, kShore);
    sky.setColorAt(0.0, QColor(122, 190, 232));
    sky.setColorAt(0.7, QColor(196, 226, 236));
    sky.setColorAt(1.0, QColor(255, 234, 196));
    p.fillRect(QRectF(0, 0, kWidth, kShore), sky);

    // The sun glow has a radius of 120 around x = 96, so it fades out by x = 216. That is inside
    // the 260-wide rectangle, so no straight edge shows.
    QRadialGradient sun(QPointF(96, 22), 120);
    sun.setColorAt(0.0, QColor(255, 250, 215, 255));
    sun.setColorAt(0.18, QColor(255, 240, 170, 230));
    sun.setColorAt(1.0, QColor(255, 230, 160, 0));
    p.fillRect(QRectF(0, 0, 260, kShore), sun);
}

// The merged outline is drawn twice. The brighter copy is shifted up and left by (2, 3), so only
// the lower-right rim of the first shows, as shade away from the light.
void PaintCloud(QPainter& p, QPointF at, qreal size) {
    QPainterPath cloud;
    cloud.addEllipse(at, size * 1.1, size * 0.55);
    cloud.addEllipse(at + QPointF(-size * 0.7, size * 0.12), size * 0.6, size * 0.4);
    cloud.addEllipse(at + QPointF(size * 0.75, size * 0.1), size * 0.7, size * 0.42);
    cloud.addEllipse(at + QPointF(size * 0.1, -size * 0.35), size * 0.6, size * 0.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(236, 246, 252));
    p.drawPath(art::Merged(cloud));
    p.setBrush(QColor(255, 255, 250));
    p.drawPath(art::Merged(cloud).translated(-2, -3));
}

// Rounded bushes and trees along the far bank, darker at the back.
void PaintFarBank(QPainter& p) {
    // A constant seed gives the bank's random sizes and spacing.
    art::Dice dice(11);
    const QColor rows[] = {QColor(104, 150, 96), QColor(78, 138, 70), QColor(62, 118, 58)};
    // Three rows, back first. Each row starts 17 units further right, sits 6 lower and has radii 3
    // smaller.
    for (int row = 0; row < 3; ++row) {
        QPainterPath bushes;
        for (qreal x = -20 + row * 17; x < kWidth + 40; x += dice.Uniform(38, 62)) {
            const qreal r = dice.Uniform(20, 34) - row * 3;
            bushes.addEllipse(QPointF(x, kShore - 18 + row * 6 - dice.Uniform(0, 18) + r * 0.4),
                              r * 1.2, r);
        }
        // A solid band under each row fills the gaps between bushes down to the bank's foot.
        bushes.addRect(QRectF(-10, kShore - 20 + row * 6, kWidth + 20, 40));
        p.setPen(QPen(rows[row].darker(130), 1.5));
        // Colours are mixed toward a warm haze by 0.24, 0.12 and 0 for rows 0 to 2, so farther
        // rows look paler.
        p.setBrush(art::Mix(rows[row], QColor(255, 230, 170), 0.12 * (2 - row)));
        p.drawPath(art::Merged(bushes));
    }
    // The grass strip covers y = 104 to 114, hiding the bank rows' straight bottom edges at the
    // shoreline.
    QLinearGradient grass(0, kShore - 8, 0, kShore + 2);
    grass.setColorAt(0.0, QColor(120, 170, 70));
    grass.setColorAt(1.0, QColor(70, 120, 50));
    p.setPen(Qt::NoPen);
    p.fillRect(QRectF(0, kShore - 8, kWidth, 10), grass);
}

void PaintWater(QPainter& p) {
    // Gradient stops are fractions of the 368 rows below the shore. For example, 0.55 falls at
    // about y = 314, where the deepest darkening begins.
    QLinearGradient water(0, kShore, 0, kHeight);
    water.setColorAt(0.0, QColor(118, 186, 184));
    water.setColorAt(0.14, QColor(74, 154, 158));
    water.setColorAt(0.42, QColor(40, 112, 128));
    water.setColorAt(0.55, QColor(28, 90, 110));
    water.setColorAt(1.0, QColor(14, 52, 72));
    p.fillRect(QRectF(0, kShore, kWidth, kHeight - kShore), water);

    // The far bank mirrored in the water: a dark green band with a wavy lower edge.
    QPainterPath mirror;
    mirror.moveTo(0, kShore);
    mirror.lineTo(kWidth, kShore);
    // The edge is traced right to left in 16-unit steps, back to x = 0, so the path closes along
    // the shore. The two sines keep the edge within 8 units of y = 134.
    for (qreal x = kWidth; x >= 0; x -= 16) {
        mirror.lineTo(x, kShore + 22 + 5 * std::sin(x * 0.07) + 3 * std::sin(x * 0.19));
    }
    mirror.closeSubpath();
    QLinearGradient mirrorShade(0, kShore, 0, kShore + 30);
    mirrorShade.setColorAt(0.0, QColor(50, 104, 64, 230));
    mirrorShade.setColorAt(1.0, QColor(60, 130, 110, 60));
    p.setBrush(mirrorShade);
    // No pen is set here. The reflection stays edgeless only because PaintFarBank left the pen at
    // NoPen.
    p.drawPath(mirror);
}

// Soft beams of sunlight slanting into the water, fading before the frogs' row.
void PaintLightShafts(QPainter& p) {
    // Each beam leans 120 units right by y = 330 and widens 1.8 times. For example, the first beam
    // goes from x = 40–86 at the shore to x = 160–242.8 at the bottom.
    const qreal starts[] = {40, 130, 250, 380};
    const qreal widths[] = {46, 30, 56, 34};
    for (int i = 0; i < 4; ++i) {
        QPainterPath beam;
        beam.moveTo(starts[i], kShore);
        beam.lineTo(starts[i] + widths[i], kShore);
        beam.lineTo(starts[i] + widths[i] * 1.8 + 120, 330);
        beam.lineTo(starts[i] + 120, 330);
        beam.closeSubpath();
        QLinearGradient glow(0, kShore, 0, 330);
        // Alpha fades from 60 to 0 over the beam's height.
        glow.setColorAt(0.0, QColor(255, 250, 210, 60));
        glow.setColorAt(1.0, QColor(255, 250, 210, 0));
        p.setBrush(glow);
        p.drawPath(beam);
    }
}

// Short bright ripple lines, thick near the bank and fading with depth; none in the calm rows.
void PaintRipples(QPainter& p) {
    art::Dice dice(23);
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 70; ++i) {
        // The power of 1.6 crowds ripples toward the bank. Rows run from 142 to 392. For example,
        // a draw of 0.5 gives y ≈ 224.5.
        const qreal y = kShore + 30 + std::pow(dice.Uniform(0, 1), 1.6) * 250;
        const qreal x = dice.Uniform(0, kWidth);
        // Continuing that example, depth is about 0.40, alpha 89 and pen width about 1.2. At the
        // deepest row the width falls to about 0.6, and alpha never drops below 20.
        const qreal depth = (y - kShore) / 280;
        const int alpha = static_cast<int>(150 * (1 - depth));
        p.setPen(QPen(QColor(225, 250, 245, std::max(alpha, 20)), 1.6 - depth));
        const qreal half = dice.Uniform(8, 22) * (1 - depth * 0.5);
        // The arc spans 20° to 160°, a short hump opening downward.
        p.drawArc(QRectF(x - half, y - 2, 2 * half, 5), 20 * 16, 140 * 16);
    }
}

void PaintSparkle(QPainter& p, QPointF at, qreal size) {
    QPainterPath star;
    star.moveTo(at + QPointF(0, -size));
    // Each curve's control point is the centre, pulling the sides inward into a four-pointed star.
    star.quadTo(at, at + QPointF(size, 0));
    star.quadTo(at, at + QPointF(0, size));
    star.quadTo(at, at + QPointF(-size, 0));
    star.quadTo(at, at + QPointF(0, -size));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 235));
    p.drawPath(star);
}

// A lily pad in perspective: a disc with a notch, veins and a lit edge.
void PaintLilyPad(QPainter& p, QPointF centre, qreal radius, qreal notchAngle) {
    const qreal squash = 0.42;
    QPainterPath pad;
    pad.moveTo(centre);
    // The pie starts 14° past the notch angle and sweeps 332°, leaving a 28° wedge centred on the
    // notch.
    pad.arcTo(QRectF(-radius, -radius, 2 * radius, 2 * radius).translated(centre), notchAngle + 14,
              332);
    pad.closeSubpath();
    QTransform flatten;
    flatten.translate(centre.x(), centre.y());
    // Scaling only y by 0.42 around the centre lays the disc flat without moving it.
    flatten.scale(1, squash);
    flatten.translate(-centre.x(), -centre.y());
    const QPainterPath lying = flatten.map(pad);

    // A translucent copy 3 units lower is painted first as the pad's shadow.
    art::FillOutlined(p, lying.translated(0, 3), QColor(20, 60, 60, 120), 0);
    art::FillOutlined(p, lying, art::LitBrush(lying.boundingRect(), QColor(92, 168, 72)), 2);
    p.setPen(QPen(QColor(150, 210, 110), 1.2));
    for (int k = 0; k < 7; ++k) {
        // Seven veins run from notch + 40° to notch + 280°, stopping short of the cut. The negated
        // sine and the same squash match the flattened disc.
        const qreal a = qDegreesToRadians(notchAngle + 40 + k * 40);
        p.drawLine(centre, centre + QPointF(std::cos(a) * radius * 0.75,
                                            -std::sin(a) * radius * 0.75 * squash));
    }
}

void PaintLily(QPainter& p, QPointF centre, qreal size) {
    const QColor petal(250, 178, 200);
    for (int layer = 0; layer < 2; ++layer) {
        const int petals = layer == 0 ? 7 : 5;
        const qreal length = size * (layer == 0 ? 1.0 : 0.7);
        for (int k = 0; k < petals; ++k) {
            // Petal angles spread evenly over half a turn, each offset by half a step so none lies
            // on the ends.
            const qreal angle = -180.0 * (k + 0.5) / petals;
            p.save();
            p.translate(centre);
            p.scale(1, 0.75);
            // The 0.75 vertical scale before the rotation keeps the fan flattened like the pad.
            p.rotate(angle + 180);
            QPainterPath leaf;
            leaf.moveTo(0, 0);
            leaf.quadTo(length * 0.5, -length * 0.32, length, 0);
            leaf.quadTo(length * 0.5, length * 0.32, 0, 0);
            // The outer seven petals go first, then five shorter, lighter ones over them.
            art::FillOutlined(p, leaf, layer == 0 ? petal : petal.lighter(112), 1.4);
            p.restore();
        }
    }
    art::FillOutlined(p, art::Ellipse(centre + QPointF(0, -2), size * 0.18, size * 0.13),
                      QColor(255, 210, 70), 1.2);
}

void PaintLilyPads(QPainter& p) {
    struct Pad {
        qreal x, y, r, notch;
        bool flower;
    };
    // Pads farther down the list mostly lie lower, nearer the viewer, so they overlap the farther
    // ones. Two pads carry a flower.
    const Pad pads[] = {
        {150, 158, 26, 30, false},  {196, 170, 18, 200, false}, {330, 150, 20, 120, false},
        {470, 176, 34, 250, true},  {520, 196, 20, 20, false},  {250, 214, 38, 80, true},
        {90, 236, 30, 300, false},  {410, 252, 28, 160, false}, {560, 262, 36, 100, false},
        {180, 276, 22, 340, false},
    };
    for (const Pad& pad : pads) {
        PaintLilyPad(p, QPointF(pad.x, pad.y), pad.r, pad.notch);
        if (pad.flower) {
            // The flower sits a fifth of the radius left of centre and is 0.55 of the pad's
            // radius.
            PaintLily(p, QPointF(pad.x - pad.r * 0.2, pad.y - 2), pad.r * 0.55);
        }
    }
}

// A clump of reeds rising from the water at `base`, leaning away from the picture's edge.
void PaintReeds(QPainter& p, QPointF base, qreal lean, std::uint32_t seed) {
    art::Dice dice(seed);
    const QColor greens[] = {QColor(60, 120, 52), QColor(84, 146, 60), QColor(104, 160, 66)};
    // Nine blades, each within 30 units of the base, 170 to 290 tall. Each bends toward lean's
    // side by 10 to 46 units.
    for (int k = 0; k < 9; ++k) {
        const qreal x = base.x() + dice.Uniform(-30, 30);
        const qreal height = dice.Uniform(170, 290);
        const qreal bend = lean * dice.Uniform(10, 46);
        const QPointF foot(x, base.y() + dice.Uniform(-10, 14));
        const QPointF tip = foot + QPointF(bend, -height);
        QPainterPath blade;
        blade.moveTo(foot + QPointF(-4, 0));
        blade.quadTo(foot + QPointF(-3, -height * 0.6), tip);
        blade.quadTo(foot + QPointF(4 + bend * 0.3, -height * 0.55), foot + QPointF(5, 0));
        blade.closeSubpath();
        art::FillOutlined(p, blade, greens[k % 3], 1.6);
        // Blades 1, 4 and 7 get a cattail, three per clump.
        if (k % 3 == 1) {
            // A cattail on its own stem.
            const QPointF head = foot + QPointF(bend * 0.45, -height * 0.8);
            p.setPen(art::InkPen(2.6));
            // The stem runs 22 units past the head's centre, so it shows above the head drawn
            // next.
            p.drawLine(foot, head + QPointF(0, -22));
            p.save();
            p.translate(head);
            // The head tilts by 0.12° per unit of bend, following its blade.
            p.rotate(bend * 0.12);
            art::FillOutlined(p, QPainterPath([] {
                                  QPainterPath tail;
                                  tail.addRoundedRect(QRectF(-5, -14, 10, 30), 5, 5);
                                  return tail;
                              }()),
                              QColor(132, 84, 48), 1.6);
            p.restore();
        }
    }
}

void PaintCalmDepths(QPainter& p) {
    // Barely visible long swells, so the bottom rows are water and not a flat fill.
    p.setBrush(Qt::NoBrush);
    for (int k = 0; k < 6; ++k) {
        // Six swells run from y = 330 to 450, 24 apart. Each is phase-shifted by k, so they do not
        // line up.
        const qreal y = 330 + k * 24;
        QPainterPath swell;
        swell.moveTo(0, y);
        for (qreal x = 0; x <= kWidth; x += 20) {
            swell.lineTo(x, y + 3 * std::sin(x * 0.02 + k));
        }
        // An alpha of 26 keeps the swells faint over the dark water.
        p.setPen(QPen(QColor(120, 190, 200, 26), 2));
        p.drawPath(swell);
    }
}

}  // namespace

QImage DrawPond(int, int scale) {
    // The canvas starts in the water's bottom colour, which the water gradient also ends on.
    QImage image = art::FilledCanvas(kWidth, kHeight, QColor(14, 52, 72), scale);
    QPainter p(&image);
    art::Prepare(p);
    PaintSky(p);
    PaintCloud(p, QPointF(300, 34), 30);
    PaintCloud(p, QPointF(505, 22), 22);
    PaintFarBank(p);
    PaintWater(p);
    PaintLightShafts(p);
    PaintRipples(p);
    PaintLilyPads(p);
    PaintSparkle(p, QPointF(120, 132), 5);
    PaintSparkle(p, QPointF(372, 140), 4);
    PaintSparkle(p, QPointF(540, 128), 5);
    // Mirrored clumps sit at each side: lean 1 on the left bends right, lean −1 on the right bends
    // left.
    PaintReeds(p, QPointF(22, 336), 1, 7);
    PaintReeds(p, QPointF(620, 330), -1, 13);
    // The swells are drawn last, so they also cross the reeds' feet.
    PaintCalmDepths(p);
    return image;
}
