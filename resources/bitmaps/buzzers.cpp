// The buzzing bugs: bee, fly and mosquito. Each carries its label on a broad, light body; the
// darker details (stripes, eyes, legs) are kept away from the middle.
#include <QLinearGradient>

#include <cmath>

#include "bugparts.h"
#include "bugs.h"
#include "canvas.h"

namespace {

// A soft fur edge: small bumps all around an ellipse.
QPainterPath fuzzyEllipse(QPointF centre, qreal rx, qreal ry, int bumps) {
    QPainterPath fur = art::ellipse(centre, rx, ry);
    for (int k = 0; k < bumps; ++k) {
        const qreal angle = 2 * M_PI * k / bumps;
        fur.addEllipse(centre + QPointF(std::cos(angle) * rx, std::sin(angle) * ry), 3.2, 3.2);
    }
    return fur.simplified();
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
    art::fillOutlined(p, fuzzyEllipse(QPointF(119, 52), 16, 16, 14),
                      art::litBrush(QRectF(103, 36, 32, 32), face), 2.2);
    bug::antenna(p, QPointF(118, 37), QPointF(132, 16), 0.25, QColor(62, 42, 34));
    bug::antenna(p, QPointF(112, 38), QPointF(118, 14), 0.2, QColor(62, 42, 34));
    bug::face(p, QPointF(124, 49), 7, face);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(246, 150, 120));
    p.drawEllipse(QPointF(114, 58), 3.5, 2.2);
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
    const QRectF belly(10, 6, 104, 46);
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
    art::fillOutlined(p, art::ellipse(QPointF(122, 30), 15, 17),
                      art::litBrush(QRectF(107, 13, 30, 34), eyeRed), 2.2);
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
    // Six long, bending legs: they hang below the body and give the mosquito its spidery walk.
    const qreal knees[] = {-14, -4, 8};
    for (int k = 0; k < 3; ++k) {
        const qreal hip = 70 + k * 12;
        bug::leg(
            p,
            {QPointF(hip, 38), QPointF(hip + knees[k] - 14, 52), QPointF(hip + knees[k] - 26, 76)},
            1.8);
        bug::leg(p,
                 {QPointF(hip + 4, 38), QPointF(hip + knees[k] + 14, 54),
                  QPointF(hip + knees[k] + 20, 76)},
                 1.8);
    }

    const QColor tan(196, 172, 138);
    const QRectF belly(6, 10, 110, 38);
    const QPainterPath body = art::ellipse(belly.center(), belly.width() / 2, belly.height() / 2);
    art::fillOutlined(p, body, softBrush(belly, tan, QColor(168, 144, 112)), 2.4);
    p.save();
    p.setClipPath(body);
    p.setPen(QPen(QColor(170, 146, 114), 2.4));
    for (int k = 0; k < 2; ++k) {
        p.drawArc(QRectF(-10 + k * 8, 6, 24, 46), -70 * 16, 140 * 16);
    }
    p.restore();

    const QColor head(176, 150, 120);
    art::fillOutlined(p, art::ellipse(QPointF(120, 30), 12, 12),
                      art::litBrush(QRectF(108, 18, 24, 24), head), 2.2);
    // The long nose pointing down and forward.
    p.setPen(art::inkPen(2.2));
    p.drawLine(QPointF(129, 37), QPointF(139, 58));
    bug::face(p, QPointF(123, 26), 6, head);
    bug::antenna(p, QPointF(122, 18), QPointF(134, 2), 0.2, QColor());
    art::shine(p, QPointF(40, 15), 12, 2.6, -6);
    return image;
}
