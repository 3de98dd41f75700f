#include "marks.h"

#include <QFont>

#include <cmath>

#include "canvas.h"

// The marks pop up beside the clicked bug: a sunny burst for a right answer, a small rain
// cloud for a wrong one. Both keep their words in the upper left, next to the mouse.
namespace {

constexpr int kSize = 128;

QPainterPath burst(QPointF centre, qreal outer, qreal inner, int points) {
    QPainterPath star;
    for (int k = 0; k <= 2 * points; ++k) {
        const qreal angle = M_PI * k / points - M_PI / 2;
        const qreal r = (k % 2 == 0) ? outer : inner;
        const QPointF at = centre + QPointF(std::cos(angle) * r, std::sin(angle) * r * 0.8);
        k == 0 ? star.moveTo(at) : star.lineTo(at);
    }
    star.closeSubpath();
    return star;
}

QPainterPath cloud(QPointF centre) {
    QPainterPath puff;
    puff.addEllipse(centre + QPointF(-28, 6), 24, 20);
    puff.addEllipse(centre + QPointF(0, -8), 30, 26);
    puff.addEllipse(centre + QPointF(30, 4), 26, 22);
    puff.addEllipse(centre + QPointF(2, 14), 40, 18);
    return art::merged(puff);
}

// Bold words outlined in ink, centred on `centre`.
void words(QPainter& p, const QString& text, QPointF centre, const QColor& colour) {
    QFont font("P052");
    font.setBold(true);
    font.setPixelSize(30);
    QPainterPath path;
    path.addText(0, 0, font, text);
    const QRectF box = path.boundingRect();
    path.translate(centre - box.center());
    p.save();
    QPen outline = art::inkPen(2.6);
    p.strokePath(path, outline);
    p.fillPath(path, colour);
    p.restore();
}

}  // namespace

QImage drawRightMark(int) {
    QImage image = art::transparentCanvas(kSize, kSize);
    QPainter p(&image);
    art::prepare(p);
    const QPointF centre(62, 52);
    art::fillOutlined(p, burst(centre, 60, 44, 14), QColor(255, 222, 96), 2.6);
    art::fillOutlined(p, burst(centre, 46, 38, 14), QColor(255, 244, 170), 0);
    words(p, "+5 Pts", centre, QColor(226, 36, 36));
    return image;
}

QImage drawWrongMark(int) {
    QImage image = art::transparentCanvas(kSize, kSize);
    QPainter p(&image);
    art::prepare(p);
    const QPointF centre(64, 50);
    art::fillOutlined(p, art::ellipse(QPointF(10, 9), 5, 5), QColor(218, 232, 250), 2);
    art::fillOutlined(p, art::ellipse(QPointF(21, 20), 7, 7), QColor(218, 232, 250), 2);
    art::fillOutlined(p, cloud(centre), QColor(218, 232, 250), 2.6);
    // A few raindrops under the cloud.
    for (int k = 0; k < 4; ++k) {
        const QPointF drop(34 + k * 20, 92 + (k % 2) * 10);
        QPainterPath tear(drop + QPointF(0, -7));
        tear.quadTo(drop + QPointF(5, 2), drop + QPointF(0, 4));
        tear.quadTo(drop + QPointF(-5, 2), drop + QPointF(0, -7));
        art::fillOutlined(p, tear, QColor(120, 170, 240), 1.6);
    }
    words(p, "-3 Pts", centre + QPointF(2, 4), QColor(40, 84, 220));
    return image;
}
