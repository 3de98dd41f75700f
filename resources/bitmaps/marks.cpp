/*
 * Draws the two answer marks on 128-unit transparent canvases. The right-answer mark is two
 * stacked star bursts with "+5 Pts" centred on them. The wrong-answer mark is a cloud with two
 * trailing puffs and four raindrops, with "-3 Pts" on it. Both ignore the frame number. Words
 * strokes an ink outline and then fills the text, centring it on the point it is given.
 */
#include "marks.h"

#include <QFont>

#include <cmath>

#include "canvas.h"

// The marks pop up beside the clicked bug: a sunny burst for a right answer, a small rain
// cloud for a wrong one. Both keep their words in the upper left, next to the mouse.
namespace {

constexpr int kSize = 128;

// Builds 2 × points + 1 vertices that alternate between the outer and inner radius, starting at
// the top. The last vertex lands on the first. With 14 points, the vertices are about 12.9° apart.
// Heights are squashed to 0.8.
QPainterPath Burst(QPointF centre, qreal outer, qreal inner, int points) {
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

// Four overlapping ellipses are merged into one outline, so the cloud strokes as a single shape.
QPainterPath Cloud(QPointF centre) {
    QPainterPath puff;
    puff.addEllipse(centre + QPointF(-28, 6), 24, 20);
    puff.addEllipse(centre + QPointF(0, -8), 30, 26);
    puff.addEllipse(centre + QPointF(30, 4), 26, 22);
    puff.addEllipse(centre + QPointF(2, 14), 40, 18);
    return art::Merged(puff);
}

// Bold words outlined in ink, centred on `centre`.
void Words(QPainter& p, const QString& text, QPointF centre, const QColor& colour) {
    QFont font("P052");
    font.setBold(true);
    font.setPixelSize(30);
    QPainterPath path;
    // The text is laid out at the origin first, because its real extent is only known from the
    // path's bounding box.
    path.addText(0, 0, font, text);
    const QRectF box = path.boundingRect();
    // The shift moves the box's centre onto the target point, so any string is centred.
    path.translate(centre - box.center());
    p.save();
    QPen outline = art::InkPen(2.6);
    // The outline is stroked before the fill, so the fill covers the inner half of the stroke.
    p.strokePath(path, outline);
    p.fillPath(path, colour);
    p.restore();
}

}  // namespace

QImage DrawRightMark(int, int scale) {
    QImage image = art::TransparentCanvas(kSize, kSize, scale);
    QPainter p(&image);
    art::Prepare(p);
    const QPointF centre(62, 52);
    // The smaller, paler burst is painted over the larger one, leaving a darker rim.
    art::FillOutlined(p, Burst(centre, 60, 44, 14), QColor(255, 222, 96), 2.6);
    art::FillOutlined(p, Burst(centre, 46, 38, 14), QColor(255, 244, 170), 0);
    Words(p, "+5 Pts", centre, QColor(226, 36, 36));
    return image;
}

QImage DrawWrongMark(int, int scale) {
    QImage image = art::TransparentCanvas(kSize, kSize, scale);
    QPainter p(&image);
    art::Prepare(p);
    const QPointF centre(64, 50);
    // Two small puffs lead from the top-left corner to the cloud.
    art::FillOutlined(p, art::Ellipse(QPointF(10, 9), 5, 5), QColor(218, 232, 250), 2);
    art::FillOutlined(p, art::Ellipse(QPointF(21, 20), 7, 7), QColor(218, 232, 250), 2);
    art::FillOutlined(p, Cloud(centre), QColor(218, 232, 250), 2.6);
    // A few raindrops under the cloud.
    for (int k = 0; k < 4; ++k) {
        // Drops sit at x = 34, 54, 74 and 94. Alternate drops hang lower, at y = 92 and 102.
        const QPointF drop(34 + k * 20, 92 + (k % 2) * 10);
        QPainterPath tear(drop + QPointF(0, -7));
        tear.quadTo(drop + QPointF(5, 2), drop + QPointF(0, 4));
        tear.quadTo(drop + QPointF(-5, 2), drop + QPointF(0, -7));
        art::FillOutlined(p, tear, QColor(120, 170, 240), 1.6);
    }
    Words(p, "-3 Pts", centre + QPointF(2, 4), QColor(40, 84, 220));
    return image;
}
