#include "bugparts.h"

#include <QTransform>

#include <cmath>
#include <vector>

#include "canvas.h"

namespace bug {

// Steps through 0, 1/3, 2/3 and 1 over frames 0 to 3 and repeats every four frames.
qreal Beat(int frame) {
    return static_cast<qreal>(frame % 4) / 3.0;
}

// Linear from up to down along the beat: frame 2 with up 10 and down 16 gives 14.
qreal BeatBetween(int frame, qreal up, qreal down) {
    return up + (down - up) * Beat(frame);
}

QPainterPath Leaf(QPointF root, QPointF tip, qreal breadth) {
    const QPointF along = tip - root;
    // The unit vector at right angles to the axis, so breadth is in pixels whatever the leaf's
    // length.
    const QPointF across = QPointF(along.y(), -along.x()) / std::hypot(along.x(), along.y());
    QPainterPath shape(root);
    // The outgoing curve bulges further to the across side than the return curve does to the
    // other, which makes the leaf lopsided.
    shape.cubicTo(root + along * 0.25 + across * breadth * 0.75,
                  root + along * 0.85 + across * breadth * 0.65, tip);
    shape.cubicTo(root + along * 0.9 - across * breadth * 0.55,
                  root + along * 0.3 - across * breadth * 0.5, root);
    return shape;
}

void Wing(QPainter& painter, QPointF root, qreal length, qreal breadth, qreal angleDegrees,
          const QColor& fill) {
    // With y pointing down, a positive angle turns the wing clockwise on the screen.
    const qreal angle = qDegreesToRadians(angleDegrees);
    const QPointF along(std::cos(angle), std::sin(angle));
    const QPointF across(along.y(), -along.x());
    // The outline goes first and the veins over it, the main vein from 10% to 85% of the length
    // and one branch towards the fuller side.
    art::FillOutlined(painter, Leaf(root, root + along * length, breadth), fill, kInkWidth * 0.8);
    painter.save();
    painter.setPen(QPen(fill.darker(125), 1.2));
    painter.drawLine(root + along * length * 0.1, root + along * length * 0.85);
    painter.drawLine(root + along * length * 0.45,
                     root + along * length * 0.75 + across * breadth * 0.3);
    painter.restore();
}

void GlassWing(QPainter& painter, QPointF root, qreal length, qreal breadth, qreal angleDegrees,
               const QColor& glass) {
    painter.save();
    // The painter's transform puts the root at the origin with the axis along x, so every later
    // coordinate is a fraction of length and breadth.
    painter.translate(root);
    painter.rotate(angleDegrees);
    // Drawn pointing right, so the fuller side of the leaf is above the axis (negative y).
    const QPainterPath shape = Leaf(QPointF(0, 0), QPointF(length, 0), breadth);
    // Fill, then veins, then outline, then glint: each layer covers the one before, so the ink
    // outline hides the ends of the veins.
    painter.setPen(Qt::NoPen);
    painter.setBrush(glass);
    painter.drawPath(shape);
    QColor vein = glass.darker(135);
    vein.setAlpha(230);
    painter.setPen(QPen(vein, 1.1, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    QPainterPath veins(QPointF(length * 0.04, 0));
    veins.quadTo(length * 0.5, -breadth * 0.08, length * 0.93, -breadth * 0.02);
    for (const qreal from : {0.22, 0.42, 0.62}) {
        const QPointF start(length * from, -breadth * 0.06);
        veins.moveTo(start);
        veins.quadTo(start + QPointF(length * 0.1, -breadth * 0.3),
                     start + QPointF(length * 0.26, -breadth * 0.48));
    }
    // A few cross veins between the branches give the glass its cells.
    for (const qreal at : {0.36, 0.56, 0.76}) {
        veins.moveTo(length * at, -breadth * 0.1);
        veins.lineTo(length * (at + 0.03), -breadth * 0.3);
    }
    painter.drawPath(veins);
    painter.setPen(art::InkPen(kInkWidth * 0.75));
    painter.drawPath(shape);
    // A glint near the root, where the light catches the glass.
    painter.setPen(QPen(QColor(255, 255, 255, 200), 1.8, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(length * 0.2, -breadth * 0.28),
                     QPointF(length * 0.4, -breadth * 0.38));
    painter.restore();
}

void FlatWing(QPainter& painter, const QPainterPath& shape, qreal bodyY, qreal spread,
              const QBrush& brush) {
    // Scales distances from the line y = bodyY: with bodyY 40 and spread 0.5, a point at y 20
    // moves to 30; spread 0 flattens the wing onto that line.
    QTransform fold;
    fold.translate(0, bodyY);
    fold.scale(1, spread);
    fold.translate(0, -bodyY);
    // The path is folded, not the painter, so the outline keeps its weight.
    art::FillOutlined(painter, fold.map(shape), brush, kInkWidth);
}

void Leg(QPainter& painter, std::initializer_list<QPointF> joints, qreal width) {
    const std::vector<QPointF> points(joints);
    // With fewer than two joints there is no segment, so nothing at all is drawn.
    if (points.size() < 2) {
        return;
    }
    QPainterPath path(points.front());
    for (std::size_t i = 1; i < points.size(); ++i) {
        path.lineTo(points[i]);
    }
    painter.save();
    painter.setPen(art::InkPen(width));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
    painter.setPen(Qt::NoPen);
    painter.setBrush(art::kInk);
    // The foot is an ink oval at the last joint, 0.9 by 0.7 of the leg's width.
    painter.drawEllipse(points.back(), width * 0.9, width * 0.7);
    painter.restore();
}

void Antenna(QPainter& painter, QPointF base, QPointF tip, qreal bend, const QColor& knob) {
    const QPointF middle = (base + tip) / 2;
    const QPointF along = tip - base;
    // Not normalised, so the bow grows with the antenna's length: bend 0.2 on a 20-pixel antenna
    // moves the control point 4 pixels off the middle.
    const QPointF normal(-along.y(), along.x());
    QPainterPath path(base);
    path.quadTo(middle + normal * bend, tip);
    painter.save();
    painter.setPen(art::InkPen(2.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
    // A default-constructed QColor is invalid, so passing one draws the antenna without a knob.
    if (knob.isValid()) {
        art::FillOutlined(painter, art::Ellipse(tip, 3.4, 3.4), knob, 1.6);
    }
    painter.restore();
}

void Face(QPainter& painter, QPointF eyeCentre, qreal eyeRadius, const QColor& lidColour) {
    art::Eye(painter, eyeCentre, eyeRadius, QPointF(0.6, 0.1), 0, lidColour);
    // The mouth sits below and slightly right of the eye; with eyeRadius 6 it starts 1.2 right and
    // 8.7 down, and the smile ends 6.6 further right and 2.1 higher.
    const QPointF mouth = eyeCentre + QPointF(eyeRadius * 0.2, eyeRadius * 1.45);
    art::Smile(painter, mouth, mouth + QPointF(eyeRadius * 1.1, -eyeRadius * 0.35),
               eyeRadius * 0.22, 1.8);
}

}  // namespace bug
