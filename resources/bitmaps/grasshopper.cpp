// The grasshopper: a long, leafy-green body that takes the label, a rosy fan of hind wings
// above it and the big jumping leg folded underneath.
#include <QLinearGradient>

#include "bugparts.h"
#include "bugs.h"
#include "canvas.h"

namespace {

// Base green for every grasshopper part. Shades come from lighter() and darker() of it.
const QColor kLeaf(160, 214, 98);

void JumpingLeg(QPainter& p) {
    // The jumping leg is drawn before Body, so the body covers its upper end.
    art::FillOutlined(p, bug::Leaf(QPointF(88, 54), QPointF(26, 66), 16),
                      art::LitBrush(QRectF(26, 50, 62, 20), kLeaf.darker(112)), 2.2);
    bug::Leg(p, {QPointF(28, 66), QPointF(44, 72), QPointF(74, 78)}, 2.2);
}

void Body(QPainter& p) {
    // The body's bounding box. Its centre, (64, 42), is also the ellipse's centre.
    const QRectF side(10, 22, 108, 40);
    QLinearGradient shade(0, side.top(), 0, side.bottom());
    shade.setColorAt(0.0, kLeaf.lighter(110));
    shade.setColorAt(0.7, kLeaf);
    shade.setColorAt(1.0, kLeaf.darker(118));
    const QPainterPath shape = art::Ellipse(side.center(), side.width() / 2, side.height() / 2);
    art::FillOutlined(p, shape, shade, 2.4);
    p.save();
    p.setClipPath(shape);
    p.setPen(QPen(QColor(120, 176, 70), 1.6));
    p.setBrush(Qt::NoBrush);
    // Four arcs start at x = 2, 9, 16 and 23, each spanning −70° to +70° (Qt counts sixteenths of
    // a degree). They are clipped to the body shape and ring its rear end.
    for (int k = 0; k < 4; ++k) {
        p.drawArc(QRectF(2 + k * 7, 20, 14, 44), -70 * 16, 140 * 16);
    }
    p.restore();
    // The highlight goes on after the clip is restored, so it is not cut by the body edge.
    art::Shine(p, QPointF(48, 27), 14, 2.8, -4);
}

void Head(QPainter& p) {
    art::FillOutlined(p, art::Ellipse(QPointF(120, 40), 15, 18),
                      art::LitBrush(QRectF(105, 22, 30, 36), kLeaf), 2.4);
    bug::Face(p, QPointF(124, 35), 7.5, kLeaf);
    bug::Antenna(p, QPointF(120, 23), QPointF(92, 2), -0.25, QColor());
    bug::Antenna(p, QPointF(126, 23), QPointF(110, 1), -0.2, QColor());
}

}  // namespace

// Parts are painted back to front: both wings, the two far legs, the jumping leg, the body, then
// the head.
QImage DrawGrasshopper(int frame, int scale) {
    QImage image = art::TransparentCanvas(bug::kWidth, 81, scale);
    QPainter p(&image);
    art::Prepare(p);
    const QColor rose(246, 160, 170);
    bug::Wing(p, QPointF(78, 26), 28, 20, bug::BeatBetween(frame, -102, -158), rose.darker(106));
    bug::Wing(p, QPointF(66, 25), 30, 22, bug::BeatBetween(frame, -116, -170), rose);
    for (int k = 0; k < 2; ++k) {
        // Hips sit at x = 96 and x = 105. Each knee and foot shifts a little further right for the
        // second leg.
        const qreal hip = 96 + k * 9;
        bug::Leg(p, {QPointF(hip, 56), QPointF(hip - 4 + k * 3, 66), QPointF(hip + 2 + k * 4, 76)},
                 2.2);
    }
    JumpingLeg(p);
    Body(p);
    Head(p);
    return image;
}
