// The buzzing bugs: bee, fly and mosquito. Each carries its label on a broad, light body; the
// darker details (stripes, eyes, legs) are kept away from the middle.
#include <QLinearGradient>

#include <cmath>

#include "bugparts.h"
#include "bugs.h"
#include "canvas.h"

namespace {

// A soft fur edge: an ellipse whose rim ripples in small scallops.
QPainterPath fuzzyEllipse(QPointF centre, qreal rx, qreal ry, int bumps) {
    constexpr int kSteps = 240;
    QPolygonF rim;
    for (int k = 0; k < kSteps; ++k) {
        const qreal angle = 2 * M_PI * k / kSteps;
        const qreal ripple = 1.8 * std::abs(std::sin(angle * bumps / 2));
        rim << centre + QPointF(std::cos(angle) * (rx + ripple), std::sin(angle) * (ry + ripple));
    }
    QPainterPath fur;
    fur.addPolygon(rim);
    fur.closeSubpath();
    return fur;
}

QBrush softBrush(const QRectF& bounds, const QColor& light, const QColor& shade) {
    QLinearGradient gradient(0, bounds.top(), 0, bounds.bottom());
    gradient.setColorAt(0.0, light.lighter(108));
    gradient.setColorAt(0.6, light);
    gradient.setColorAt(1.0, shade);
    return QBrush(gradient);
}

}  // namespace

QImage drawBee(int frame) {
    QImage image = art::transparentCanvas(bug::kWidth, 92);
    QPainter p(&image);
    art::prepare(p);
    const QColor glass(226, 240, 250);
    bug::wing(p, QPointF(82, 22), 36, 16, bug::beatBetween(frame, -100, -150), glass.darker(104));
    bug::wing(p, QPointF(70, 21), 40, 18, bug::beatBetween(frame, -115, -165), glass);
    for (int k = 0; k < 3; ++k) {
        const qreal hip = 56 + k * 20;
        bug::leg(p, {QPointF(hip, 70), QPointF(hip - 6, 80), QPointF(hip - 2 + k * 3, 89)});
    }

    const QColor honey(250, 206, 72);
    const QRectF belly(6, 18, 110, 64);
    const QPainterPath body =
        fuzzyEllipse(belly.center(), belly.width() / 2, belly.height() / 2, 34);
    art::fillOutlined(p, body, softBrush(belly, honey, QColor(224, 160, 50)), 2.4);
    // Stripes wrap round the tail end only, well behind the label.
    p.save();
    p.setClipPath(body);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(62, 42, 34));
    for (int k = 0; k < 2; ++k) {
        const qreal x = 4 + k * 13;
        QPainterPath stripe;
        stripe.moveTo(x, 10);
        stripe.quadTo(x + 10, 50, x, 90);
        stripe.lineTo(x + 7, 90);
        stripe.quadTo(x + 17, 50, x + 7, 10);
        stripe.closeSubpath();
        p.drawPath(stripe);
    }
    p.restore();
    art::fillOutlined(p, QPainterPath([] {
                          QPainterPath sting;
                          sting.moveTo(8, 46);
                          sting.lineTo(-1, 51);
                          sting.lineTo(8, 55);
                          return sting;
                      }()),
                      QColor(62, 42, 34), 1.4);

    const QColor face(252, 222, 120);
    art::fillOutlined(p, fuzzyEllipse(QPointF(118, 45), 17, 17, 14),
                      art::litBrush(QRectF(101, 28, 34, 34), face), 2.2);
    bug::antenna(p, QPointF(118, 29), QPointF(132, 8), 0.25, QColor(62, 42, 34));
    bug::antenna(p, QPointF(111, 31), QPointF(116, 6), 0.2, QColor(62, 42, 34));
    bug::face(p, QPointF(124, 42), 7, face);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(246, 150, 120));
    p.drawEllipse(QPointF(113, 51), 3.5, 2.2);
    art::shine(p, QPointF(42, 25), 14, 3.6, -6);
    return image;
}

QImage drawFly(int frame) {
    QImage image = art::transparentCanvas(bug::kWidth, 75);
    QPainter p(&image);
    art::prepare(p);
    const QColor glass(222, 234, 246);
    bug::wing(p, QPointF(70, 14), 46, 22, bug::beatBetween(frame, -150, 168), glass.darker(105));
    bug::wing(p, QPointF(62, 13), 48, 22, bug::beatBetween(frame, -160, 176), glass);
    for (int k = 0; k < 3; ++k) {
        const qreal hip = 52 + k * 20;
        const qreal swing = (k - 1) * 6;
        bug::leg(p, {QPointF(hip, 44), QPointF(hip - 8 + swing, 56), QPointF(hip - 4 + swing, 70)},
                 2.2);
    }

    const QColor body(190, 204, 222);
    const QRectF belly(6, 5, 112, 48);
    QPainterPath shape = art::ellipse(belly.center(), belly.width() / 2, belly.height() / 2);
    art::fillOutlined(p, shape, softBrush(belly, body, QColor(150, 164, 190)), 2.4);
    p.save();
    p.setClipPath(shape);
    p.setPen(QPen(QColor(120, 134, 164), 2));
    for (int k = 0; k < 3; ++k) {
        p.drawLine(QPointF(14 + k * 6, 8), QPointF(14 + k * 6, 52));
    }
    p.restore();

    const QColor eyeRed(214, 70, 64);
    art::fillOutlined(p, art::ellipse(QPointF(121, 29), 15, 17),
                      art::litBrush(QRectF(106, 12, 30, 34), eyeRed), 2.2);
    art::eye(p, QPointF(126, 26), 6.5, QPointF(0.6, 0.2), 0, eyeRed);
    art::smile(p, QPointF(116, 41), QPointF(128, 41), 1.5, 1.8);
    bug::antenna(p, QPointF(118, 13), QPointF(126, 2), 0.3, QColor());
    art::shine(p, QPointF(40, 12), 12, 3, -6);
    return image;
}

QImage drawMosquito(int frame) {
    QImage image = art::transparentCanvas(bug::kWidth, 79);
    QPainter p(&image);
    art::prepare(p);
    const QColor glass(226, 232, 236);
    bug::wing(p, QPointF(80, 16), 50, 12, bug::beatBetween(frame, -152, 176), glass.darker(104));
    bug::wing(p, QPointF(72, 15), 52, 13, bug::beatBetween(frame, -162, 184), glass);
    // Six long legs hanging below the body, knees bent outwards, none crossing another.
    const QPointF hips[] = {{58, 44}, {68, 46}, {78, 47}, {86, 47}, {96, 46}, {104, 44}};
    const QPointF knees[] = {{40, 52}, {54, 56}, {72, 58}, {92, 58}, {108, 56}, {120, 52}};
    const QPointF feet[] = {{26, 77}, {42, 78}, {64, 78}, {96, 78}, {118, 78}, {134, 76}};
    for (int k = 0; k < 6; ++k) {
        bug::leg(p, {hips[k], knees[k], feet[k]}, 1.8);
    }

    // A mid-light tan: the label on this look is sometimes black, sometimes white.
    const QColor tan(178, 150, 116);
    // A teardrop: round at the shoulders, tapering to the tail.
    const QRectF belly(4, 9, 112, 40);
    QPainterPath drop = art::ellipse(QPointF(96, 29), 20, 20);
    drop.addEllipse(QPointF(16, 29), 12, 12);
    drop.addPolygon(QPolygonF({QPointF(16, 17), QPointF(96, 9), QPointF(96, 49), QPointF(16, 41)}));
    const QPainterPath body = art::merged(drop);
    art::fillOutlined(p, body, softBrush(belly, tan, QColor(166, 140, 108)), 2.4);
    p.save();
    p.setClipPath(body);
    p.setPen(QPen(QColor(154, 128, 98), 2.4));
    for (int k = 0; k < 2; ++k) {
        p.drawArc(QRectF(-10 + k * 8, 6, 24, 46), -70 * 16, 140 * 16);
    }
    p.restore();

    const QColor head(176, 150, 120);
    art::fillOutlined(p, art::ellipse(QPointF(119, 27), 14, 14),
                      art::litBrush(QRectF(105, 13, 28, 28), head), 2.2);
    // The long nose pointing down and forward.
    p.setPen(art::inkPen(2.2));
    p.drawLine(QPointF(128, 36), QPointF(139, 58));
    bug::face(p, QPointF(124, 23), 6, head);
    bug::antenna(p, QPointF(121, 14), QPointF(132, 1), 0.2, QColor());
    art::shine(p, QPointF(40, 15), 12, 2.6, -6);
    return image;
}
