/*
 * Draws the program icon in a 100-unit space scaled to the requested size. A round patch of water
 * goes down first, then a lily pad with a wedge cut out. The sitting frog's first frame is painted
 * over them, enlarged from 60 to 70 units.
 */
#include "icon.h"

#include "canvas.h"
#include "frog.h"

namespace {

void PaintWater(QPainter& p) {
    QRadialGradient water(QPointF(40, 34), 64);
    water.setColorAt(0.0, QColor(120, 196, 222));
    water.setColorAt(1.0, QColor(34, 104, 132));
    art::FillOutlined(p, art::Ellipse(QPointF(50, 50), 47, 47), water, 3);
}

void PaintLilyPad(QPainter& p) {
    // The pad is centred low, at y = 76, so the frog above sits on it.
    QPainterPath pad = art::Ellipse(QPointF(50, 76), 38, 13);
    QPainterPath notch;
    notch.moveTo(50, 76);
    notch.lineTo(72, 92);
    notch.lineTo(80, 84);
    notch.closeSubpath();
    // The wedge runs from the pad's centre out past its right edge, leaving the notch.
    art::FillOutlined(p, pad.subtracted(notch),
                      art::LitBrush(QRectF(12, 63, 76, 26), QColor(70, 150, 64)), 2);
}

}  // namespace

QImage DrawIcon(int size) {
    QImage image = art::TransparentCanvas(size, size, 1);
    QPainter p(&image);
    art::Prepare(p);
    // All later coordinates are in hundredths of the icon's side.
    p.scale(size / 100.0, size / 100.0);
    PaintWater(p);
    PaintLilyPad(p);
    // The 60-unit frog, a little larger, sitting on the pad.
    p.translate(15, 14);
    // The frog grows to 70 units. With the shift of 15, it spans x = 15 to 85, centred on the
    // icon.
    p.scale(70.0 / 60.0, 70.0 / 60.0);
    PaintFrog(p, 0);
    return image;
}
