#include "tadpoles.h"

#include <QLinearGradient>

#include <cmath>

#include "canvas.h"

// Tadpoles swim to the right. Their tails are one wave travelling from the body to the tip,
// so a few frames are enough to make them wriggle.
namespace {

const QColor kBody(136, 112, 70);
const QColor kBelly(196, 176, 120);
const QColor kFin(178, 160, 116);

// A tapering tail from `root` back to the left over `length`, bent by a wave of `phase`
// (radians) whose swing grows towards the tip.
QPainterPath WrigglingTail(QPointF root, qreal length, qreal thickness, qreal phase, qreal swing) {
    constexpr int kSteps = 16;
    QPolygonF upper;
    QPolygonF lower;
    for (int k = 0; k <= kSteps; ++k) {
        const qreal t = static_cast<qreal>(k) / kSteps;
        const qreal y = root.y() + swing * t * std::sin(phase - t * 3.4);
        const qreal half = thickness * (1 - t * 0.85) / 2;
        upper << QPointF(root.x() - length * t, y - half);
        lower.prepend(QPointF(root.x() - length * t, y + half));
    }
    QPainterPath tail;
    tail.addPolygon(upper + lower);
    tail.closeSubpath();
    return tail;
}

}  // namespace

QImage DrawTadpole(int frame, int scale) {
    QImage image = art::TransparentCanvas(30, 12, scale);
    QPainter p(&image);
    art::Prepare(p);
    const qreal phase = -M_PI / 2 + M_PI * frame / 4;
    art::FillOutlined(p, WrigglingTail(QPointF(17, 6), 16, 6, phase, 3.2), kFin, 1.0);
    art::FillOutlined(p, art::Ellipse(QPointF(21.5, 6), 7.5, 5),
                      art::LitBrush(QRectF(14, 1, 15, 10), kBody), 1.2);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 250, 230));
    p.drawEllipse(QPointF(25, 4.5), 1.7, 1.7);
    p.setBrush(QColor(30, 24, 20));
    p.drawEllipse(QPointF(25.6, 4.6), 0.9, 0.9);
    return image;
}

namespace {

// Bubbles that rise from the tadpole's mouth and drift; `t` (0..1) is the time in the loop.
void Bubbles(QPainter& p, qreal t) {
    for (int k = 0; k < 3; ++k) {
        const qreal age = std::fmod(t + k / 3.0, 1.0);
        const QPointF at(100 + 3 * std::sin(age * 6 + k), 28 - age * 26);
        const qreal r = 2 + 2.5 * age;
        p.setPen(QPen(QColor(150, 210, 230), 1.4));
        p.setBrush(QColor(30, 60, 80));
        p.drawEllipse(at, r, r);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(220, 245, 255));
        p.drawEllipse(at + QPointF(-r * 0.35, -r * 0.35), r * 0.3, r * 0.3);
    }
}

}  // namespace

QImage DrawIntroTadpole(int frame, int scale) {
    QImage image = art::FilledCanvas(109, 60, Qt::black, scale);
    QPainter p(&image);
    art::Prepare(p);
    const qreal t = frame / 20.0;
    const qreal phase = 2 * M_PI * 2 * t;
    const qreal bob = 2.0 * std::sin(2 * M_PI * t);
    const QPointF head(70, 32 + bob);

    Bubbles(p, t);
    art::FillOutlined(p, WrigglingTail(head + QPointF(-14, 0), 60, 22, phase, 9), kFin, 2.2);
    art::FillOutlined(p, WrigglingTail(head + QPointF(-14, 0), 58, 6, phase, 9), kBody.lighter(110),
                      0);
    QLinearGradient shade(0, head.y() - 18, 0, head.y() + 18);
    shade.setColorAt(0.0, kBody.lighter(125));
    shade.setColorAt(0.55, kBody);
    shade.setColorAt(1.0, kBody.darker(125));
    const QPainterPath body = art::Ellipse(head, 24, 17);
    art::FillOutlined(p, body, shade, 2.4);
    p.save();
    p.setClipPath(body);
    art::FillOutlined(p, art::Ellipse(head + QPointF(2, 14), 18, 8), kBelly, 0);
    p.restore();
    art::Eye(p, head + QPointF(9, -6), 7.5, QPointF(0.6, 0), 0, kBody);
    art::Smile(p, head + QPointF(12, 5), head + QPointF(21, 3), 1.5, 1.8);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(236, 150, 130));
    p.drawEllipse(head + QPointF(4, 5), 3.2, 2);
    return image;
}
