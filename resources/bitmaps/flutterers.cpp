// The bugs seen from above with their wings spread: butterfly, moth and dragonfly. The wings
// fold towards the body over the beat; the part next to the body stays pale in every frame, so
// the label written across it reads.
#include <QRadialGradient>
#include <QTransform>

#include <cmath>

#include "bugparts.h"
#include "bugs.h"
#include "canvas.h"

namespace {

// The upper wing and its mirror image below the body line.
void WingPair(QPainter& p, const QPainterPath& upper, qreal bodyY, qreal spread,
              const QBrush& brush) {
    QTransform mirror;
    mirror.translate(0, 2 * bodyY);
    mirror.scale(1, -1);
    bug::FlatWing(p, upper, bodyY, spread, brush);
    bug::FlatWing(p, mirror.map(upper), bodyY, spread, brush);
}

QBrush WingGlow(QPointF centre, qreal radius, std::initializer_list<QGradientStop> stops) {
    QRadialGradient gradient(centre, radius);
    for (const QGradientStop& stop : stops) {
        gradient.setColorAt(stop.first, stop.second);
    }
    return QBrush(gradient);
}

// Dots on a folded wing: `at` is where the dot lies on the open upper wing.
void WingDots(QPainter& p, std::initializer_list<QPointF> at, qreal bodyY, qreal spread,
              qreal radius, const QColor& colour) {
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    for (const QPointF& dot : at) {
        for (qreal side : {-1.0, 1.0}) {
            const QPointF folded(dot.x(), bodyY + side * (dot.y() - bodyY) * spread);
            p.drawEllipse(folded, radius, radius * std::max(spread, 0.5));
        }
    }
    p.restore();
}

// Two eyes side by side on a head seen from above, and a smile at its front.
void TopFace(QPainter& p, QPointF head, qreal radius) {
    for (qreal side : {-1.0, 1.0}) {
        art::Eye(p, head + QPointF(radius * 0.25, side * radius * 0.5), radius * 0.5,
                 QPointF(0.7, 0));
    }
    QPainterPath mouth(head + QPointF(radius * 0.8, -radius * 0.35));
    mouth.quadTo(head + QPointF(radius * 1.15, 0), head + QPointF(radius * 0.8, radius * 0.35));
    p.save();
    p.setPen(art::InkPen(1.6));
    p.setBrush(Qt::NoBrush);
    p.drawPath(mouth);
    p.restore();
}

// Soft rings round a plump body, drawn in a colour close to the body's own.
void FurRings(QPainter& p, const QPainterPath& body, const QColor& colour) {
    const QRectF bounds = body.boundingRect();
    p.save();
    p.setClipPath(body);
    p.setPen(QPen(colour, 1.6));
    p.setBrush(Qt::NoBrush);
    for (qreal x = bounds.left() + 8; x < bounds.center().x(); x += 11) {
        p.drawArc(QRectF(x - 6, bounds.top(), 12, bounds.height()), 70 * 16, -140 * 16);
    }
    p.restore();
}

}  // namespace

QImage DrawButterfly(int frame, int scale) {
    constexpr qreal kBodyY = 49;
    QImage image = art::TransparentCanvas(bug::kWidth, 98, scale);
    QPainter p(&image);
    art::Prepare(p);
    const qreal spread = bug::BeatBetween(frame, 1.0, 0.55);

    QPainterPath hind(QPointF(96, kBodyY));
    hind.cubicTo(74, 8, 30, -2, 12, 12);
    hind.cubicTo(0, 24, 2, 44, 20, kBodyY);
    hind.closeSubpath();
    QPainterPath fore(QPointF(100, kBodyY));
    fore.cubicTo(84, 22, 90, 2, 112, 2);
    fore.cubicTo(136, 2, 138, 26, 122, 36);
    fore.cubicTo(114, 42, 106, 46, 100, kBodyY);
    const QBrush colours = WingGlow(QPointF(82, kBodyY), 76,
                                    {{0.0, QColor(255, 246, 190)},
                                     {0.42, QColor(255, 232, 140)},
                                     {0.62, QColor(252, 170, 70)},
                                     {0.9, QColor(232, 92, 84)}});
    WingPair(p, hind, kBodyY, spread, colours);
    WingPair(p, fore, kBodyY, spread, colours);
    WingDots(p, {{22, 18}, {36, 10}, {116, 8}, {128, 20}}, kBodyY, spread, 3.2,
             QColor(255, 250, 230));

    // A plump body, so its outline runs above and below the label rather than through it.
    const QColor body(250, 222, 160);
    const QPainterPath belly = art::Capsule(QRectF(8, kBodyY - 14, 100, 30));
    art::FillOutlined(p, belly, art::LitBrush(belly.boundingRect(), body), 2.2);
    FurRings(p, belly, body.darker(112));
    // Short antennae pointing ahead, in the gap between the folded forewings.
    bug::Antenna(p, QPointF(122, kBodyY - 5), QPointF(135, kBodyY - 8), 0.2, QColor(240, 120, 90));
    bug::Antenna(p, QPointF(122, kBodyY + 5), QPointF(135, kBodyY + 8), -0.2, QColor(240, 120, 90));
    art::FillOutlined(p, art::Ellipse(QPointF(117, kBodyY), 10, 10),
                      art::LitBrush(QRectF(107, kBodyY - 10, 20, 20), body), 2.2);
    TopFace(p, QPointF(117, kBodyY), 10);
    return image;
}

namespace {

// A feathery moth antenna: a curved stem with short combs along it.
void FeatherAntenna(QPainter& p, QPointF base, QPointF tip) {
    bug::Antenna(p, base, tip, 0, QColor());
    p.save();
    p.setPen(art::InkPen(1.2));
    for (int k = 2; k < 9; ++k) {
        const qreal t = k / 10.0;
        const QPointF at = base + (tip - base) * t;
        p.drawLine(at, at + QPointF(-4, 0));
        p.drawLine(at, at + QPointF(0, tip.y() < base.y() ? 3 : -3));
    }
    p.restore();
}

}  // namespace

QImage DrawMoth(int frame, int scale) {
    constexpr qreal kBodyY = 40;
    QImage image = art::TransparentCanvas(bug::kWidth, 80, scale);
    QPainter p(&image);
    art::Prepare(p);
    const qreal spread = bug::BeatBetween(frame, 1.0, 0.58);

    QPainterPath hind(QPointF(84, kBodyY));
    hind.cubicTo(60, 18, 26, 8, 12, 18);
    hind.cubicTo(2, 28, 6, 38, 16, kBodyY);
    hind.closeSubpath();
    QPainterPath fore(QPointF(104, kBodyY));
    fore.cubicTo(104, 14, 96, 2, 72, 1);
    fore.cubicTo(48, 0, 36, 12, 44, 22);
    fore.cubicTo(56, 32, 76, 38, 90, kBodyY);
    fore.closeSubpath();
    const QBrush colours = WingGlow(QPointF(74, kBodyY), 70,
                                    {{0.0, QColor(250, 242, 222)},
                                     {0.45, QColor(236, 224, 230)},
                                     {0.75, QColor(204, 180, 214)},
                                     {1.0, QColor(160, 130, 180)}});
    WingPair(p, hind, kBodyY, spread, colours);
    WingPair(p, fore, kBodyY, spread, colours);
    // Eyespots near the wing tips, far from the body.
    WingDots(p, {{70, 10}, {24, 20}}, kBodyY, spread, 6, QColor(126, 90, 140));
    WingDots(p, {{70, 10}, {24, 20}}, kBodyY, spread, 3, QColor(250, 232, 170));

    const QColor fur(246, 236, 212);
    const QPainterPath belly = art::Capsule(QRectF(12, kBodyY - 15, 98, 30));
    art::FillOutlined(p, belly, art::LitBrush(belly.boundingRect(), fur), 2.2);
    FurRings(p, belly, QColor(222, 204, 178));
    FeatherAntenna(p, QPointF(118, kBodyY - 6), QPointF(138, kBodyY - 28));
    FeatherAntenna(p, QPointF(118, kBodyY + 6), QPointF(138, kBodyY + 28));
    art::FillOutlined(p, art::Ellipse(QPointF(112, kBodyY), 12, 12),
                      art::LitBrush(QRectF(100, kBodyY - 12, 24, 24), fur), 2.2);
    TopFace(p, QPointF(114, kBodyY), 10);
    return image;
}

namespace {

// One long dragonfly wing pointing back from its root: the glass outline, its veins and the dark
// spot near the tip of the leading edge, all in open-wing coordinates above the body line.
struct GlassWing {
    QPainterPath shape;
    QPainterPath veins;
    QPainterPath spot;
};

GlassWing DragonflyWing(QPointF root, QPointF tip, qreal breadth) {
    const QPointF along = tip - root;
    // The leading edge runs nearly straight to the tip; the trailing edge bellies out towards
    // the body, widest a third of the way out.
    GlassWing wing;
    const QPointF lead(0, -breadth * 0.25);
    wing.shape.moveTo(root);
    wing.shape.cubicTo(root + along * 0.3 + lead, root + along * 0.75 + lead * 1.2,
                       root + along * 0.94 + lead);
    wing.shape.cubicTo(tip + lead * 0.6, tip + QPointF(0, breadth * 0.3),
                       root + along * 0.88 + QPointF(0, breadth * 0.45));
    wing.shape.cubicTo(root + along * 0.6 + QPointF(0, breadth * 0.7),
                       root + along * 0.3 + QPointF(0, breadth * 0.9),
                       root + along * 0.12 + QPointF(0, breadth * 0.8));
    wing.shape.quadTo(root + QPointF(0, breadth * 0.5), root);
    wing.shape.closeSubpath();
    // Long veins fanning from the root, with cross veins between them making the cells.
    for (const qreal fan : {0.0, 0.22, 0.45}) {
        const QPointF end = tip + QPointF(-along.x() * (0.04 + fan * 0.3), breadth * fan);
        wing.veins.moveTo(root + QPointF(0, breadth * 0.08));
        wing.veins.quadTo(root + along * 0.5 + QPointF(0, breadth * (fan * 0.9 - 0.1)), end);
    }
    for (qreal t = 0.18; t < 0.9; t += 0.12) {
        const QPointF at = root + along * t;
        wing.veins.moveTo(at + QPointF(0, -breadth * 0.12));
        wing.veins.lineTo(at + QPointF(along.x() * 0.02, breadth * (0.2 + 0.3 * (1 - t))));
    }
    const QPointF stigma = root + along * 0.86 + QPointF(0, -breadth * 0.06);
    wing.spot.addPolygon(QPolygonF({stigma + QPointF(-4, 0.5), stigma + QPointF(0, -1.2),
                                    stigma + QPointF(4, -0.5), stigma + QPointF(0, 1.2)}));
    wing.spot.closeSubpath();
    return wing;
}

// A wing and its mirror image below the body line, folded to `spread`: glass over whatever is
// behind it, veins, the tip spot, then the ink rim.
void GlassWingPair(QPainter& p, const GlassWing& wing, qreal bodyY, qreal spread,
                   const QBrush& glass) {
    for (const qreal side : {1.0, -1.0}) {
        QTransform fold;
        fold.translate(0, bodyY);
        fold.scale(1, side * spread);
        fold.translate(0, -bodyY);
        p.save();
        p.setPen(Qt::NoPen);
        p.setBrush(glass);
        p.drawPath(fold.map(wing.shape));
        p.setPen(QPen(QColor(92, 130, 150, 220), 1.0, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawPath(fold.map(wing.veins));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(86, 58, 70));
        p.drawPath(fold.map(wing.spot));
        p.restore();
        art::FillOutlined(p, fold.map(wing.shape), Qt::NoBrush, bug::kInkWidth * 0.8);
    }
}

}  // namespace

QImage DrawDragonfly(int frame, int scale) {
    constexpr qreal kBodyY = 25;
    QImage image = art::TransparentCanvas(bug::kWidth, 50, scale);
    QPainter p(&image);
    art::Prepare(p);
    // Fore and hind wings beat out of step, so one pair is always spread wide.
    const qreal foreSpread = bug::BeatBetween(frame, 1.0, 0.7);
    const qreal hindSpread = bug::BeatBetween(frame, 0.7, 1.0);

    QRadialGradient tint(QPointF(96, kBodyY), 92);
    tint.setColorAt(0.0, QColor(250, 226, 160, 190));
    tint.setColorAt(0.3, QColor(172, 216, 240, 170));
    tint.setColorAt(1.0, QColor(150, 198, 234, 165));
    const QBrush glass(tint);
    GlassWingPair(p, DragonflyWing(QPointF(90, kBodyY - 10), QPointF(1, 8), 16), kBodyY, hindSpread,
                  glass);
    GlassWingPair(p, DragonflyWing(QPointF(100, kBodyY - 11), QPointF(16, 4), 13), kBodyY,
                  foreSpread, glass);

    // A chubby body under the label, with a thin tail tip behind it.
    const QColor blue(120, 206, 222);
    QPainterPath body = art::Capsule(QRectF(12, kBodyY - 13, 97, 26));
    body = body.united(art::Capsule(QRectF(2, kBodyY - 4, 20, 8)));
    art::FillOutlined(p, body, art::LitBrush(body.boundingRect(), blue), 2.0);
    FurRings(p, body, QColor(100, 184, 204));
    art::FillOutlined(p, art::Ellipse(QPointF(112, kBodyY), 14, 15),
                      art::LitBrush(QRectF(98, kBodyY - 15, 28, 30), blue.lighter(110)), 2.2);
    TopFace(p, QPointF(114, kBodyY), 13);
    return image;
}
