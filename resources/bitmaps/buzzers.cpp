// The buzzing bugs: bee, fly and mosquito. Each carries its label on a broad, light body; the
// darker details (stripes, eyes, legs) are kept away from the middle.
#include <QLinearGradient>

#include <cmath>
#include <initializer_list>
#include <utility>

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

// Short bristles standing out of an outline, each from `root` along `towards`.
void bristles(QPainter& p, std::initializer_list<std::pair<QPointF, QPointF>> hairs) {
    p.save();
    p.setPen(art::inkPen(1.4));
    for (const auto& [root, towards] : hairs) {
        p.drawLine(root, root + towards);
    }
    p.restore();
}

// Rings round an abdomen, from its waist back to its tail: each ring a curved band in `shade`,
// clipped to the abdomen so only the side facing us shows.
void segments(QPainter& p, const QPainterPath& abdomen, std::initializer_list<qreal> ringXs,
              const QColor& shade, qreal width) {
    const QRectF bounds = abdomen.boundingRect();
    p.save();
    p.setClipPath(abdomen);
    p.setPen(QPen(shade, width));
    p.setBrush(Qt::NoBrush);
    for (const qreal x : ringXs) {
        p.drawArc(QRectF(x - 7, bounds.top() - 2, 14, bounds.height() + 4), 70 * 16, 220 * 16);
    }
    p.restore();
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
    const QColor glass(214, 232, 248, 150);
    // The far wing rises behind the back; the near one sweeps over it.
    bug::glassWing(p, QPointF(92, 16), bug::beatBetween(frame, 34, 44), 16,
                   bug::beatBetween(frame, -150, -170), glass);
    // Six legs from under the chest: the front pair reaching ahead, the hind pair trailing.
    const QPointF hips[] = {{80, 44}, {90, 46}, {100, 44}};
    const QPointF knees[] = {{64, 56}, {86, 60}, {112, 56}};
    const QPointF feet[] = {{54, 72}, {80, 73}, {122, 71}};
    for (int k = 0; k < 3; ++k) {
        bug::leg(p, {hips[k], knees[k], feet[k]}, 2.2);
        bug::leg(p, {hips[k] + QPointF(4, -2), knees[k] + QPointF(8, -2), feet[k] + QPointF(8, -3)},
                 1.8);
    }

    const QColor grey(196, 208, 224);
    const QPainterPath abdomen = art::ellipse(QPointF(44, 28), 40, 19);
    art::fillOutlined(p, abdomen, softBrush(abdomen.boundingRect(), grey, QColor(158, 172, 196)),
                      2.4);
    segments(p, abdomen, {22, 36, 50, 64}, QColor(164, 178, 204), 2.2);
    bristles(p, {{{12, 16}, {-4, -4}}, {{8, 24}, {-5, -1}}, {{26, 10}, {-2, -5}}});

    // A humped chest with the dark stripes of a house fly along its top.
    const QPainterPath chest = art::ellipse(QPointF(94, 27), 20, 21);
    const QColor slate(176, 188, 210);
    art::fillOutlined(p, chest, art::litBrush(chest.boundingRect(), slate), 2.4);
    p.save();
    p.setClipPath(chest);
    p.setPen(QPen(QColor(96, 104, 128), 2.6, Qt::SolidLine, Qt::RoundCap));
    for (int k = 0; k < 3; ++k) {
        p.drawLine(QPointF(80 + k * 8, 9 - k), QPointF(84 + k * 8, 14 - k));
    }
    p.restore();
    bristles(p, {{{84, 7}, {-2, -5}}, {{94, 6}, {1, -5}}, {{104, 10}, {4, -4}}});
    bug::glassWing(p, QPointF(86, 16), bug::beatBetween(frame, 38, 50), 18,
                   bug::beatBetween(frame, -160, -177), glass);

    const QColor eyeRed(214, 70, 64);
    art::fillOutlined(p, art::ellipse(QPointF(124, 29), 13, 16),
                      art::litBrush(QRectF(111, 13, 26, 32), eyeRed), 2.2);
    art::eye(p, QPointF(127, 25), 6.5, QPointF(0.6, 0.2), 0, eyeRed);
    art::smile(p, QPointF(119, 40), QPointF(130, 40), 1.5, 1.8);
    bug::antenna(p, QPointF(120, 14), QPointF(127, 3), 0.3, QColor());
    art::shine(p, QPointF(38, 14), 12, 3, -6);
    return image;
}

QImage drawMosquito(int frame) {
    QImage image = art::transparentCanvas(bug::kWidth, 79);
    QPainter p(&image);
    art::prepare(p);
    const QColor glass(222, 228, 232, 150);
    bug::glassWing(p, QPointF(94, 15), bug::beatBetween(frame, 38, 52), 12,
                   bug::beatBetween(frame, -152, -170), glass);
    // Six long legs from the chest, knees high, spreading ahead, down and back.
    const QPointF hips[] = {{100, 42}, {92, 45}, {84, 44}};
    const QPointF knees[] = {{118, 50}, {98, 60}, {62, 54}};
    const QPointF feet[] = {{134, 77}, {102, 78}, {32, 77}};
    for (int k = 0; k < 3; ++k) {
        bug::leg(p, {hips[k], knees[k], feet[k]}, 1.8);
        bug::leg(p,
                 {hips[k] + QPointF(4, -2), knees[k] + QPointF(6 - 6 * k, -4),
                  feet[k] + QPointF(10 - 8 * k, 0)},
                 1.6);
    }

    // Mid-light tans: the label on this look is sometimes black, sometimes white.
    const QColor tan(186, 158, 122);
    // A long abdomen tapering to the tail, ringed in pale and darker bands.
    QPainterPath abdomen(QPointF(80, 10));
    abdomen.cubicTo(44, 8, 6, 14, 4, 28);
    abdomen.cubicTo(6, 42, 44, 49, 80, 47);
    abdomen.closeSubpath();
    art::fillOutlined(p, abdomen, softBrush(abdomen.boundingRect(), tan, QColor(168, 142, 110)),
                      2.4);
    segments(p, abdomen, {20, 34, 48, 62}, QColor(164, 136, 104), 3.2);
    segments(p, abdomen, {23, 37, 51, 65}, QColor(214, 194, 160), 1.4);

    const QPainterPath chest = art::ellipse(QPointF(96, 27), 18, 20);
    art::fillOutlined(p, chest, art::litBrush(chest.boundingRect(), QColor(178, 150, 118)), 2.4);
    p.save();
    p.setClipPath(chest);
    p.setPen(QPen(QColor(226, 210, 180), 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(QRectF(84, 8, 24, 26), 40 * 16, 90 * 16);
    p.restore();
    bug::glassWing(p, QPointF(88, 15), bug::beatBetween(frame, 44, 58), 13,
                   bug::beatBetween(frame, -160, -174), glass);

    const QColor head(176, 150, 120);
    art::fillOutlined(p, art::ellipse(QPointF(122, 25), 11, 12),
                      art::litBrush(QRectF(111, 13, 22, 24), head), 2.2);
    // The long nose pointing down and forward.
    p.setPen(art::inkPen(2.2));
    p.drawLine(QPointF(129, 33), QPointF(139, 58));
    bug::face(p, QPointF(125, 22), 5.5, head);
    bug::antenna(p, QPointF(120, 14), QPointF(131, 1), 0.2, QColor());
    bug::antenna(p, QPointF(116, 15), QPointF(121, 2), 0.15, QColor());
    art::shine(p, QPointF(36, 16), 11, 2.4, -6);
    return image;
}
