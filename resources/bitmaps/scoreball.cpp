#include "scoreball.h"

#include <QRadialGradient>

#include "canvas.h"

// A glossy green ball, deep in the middle where the white score sits, shining at its upper rim.
QImage DrawScoreBall(int, int scale) {
    QImage image = art::TransparentCanvas(64, 64, scale);
    QPainter p(&image);
    art::Prepare(p);
    const QPointF centre(32, 32);
    QRadialGradient glass(centre, 30, QPointF(26, 20));
    glass.setColorAt(0.0, QColor(70, 160, 80));
    glass.setColorAt(0.5, QColor(34, 124, 58));
    glass.setColorAt(1.0, QColor(18, 86, 44));
    art::FillOutlined(p, art::Ellipse(centre, 29.5, 29.5), glass, 2.6);
    p.setPen(QPen(QColor(110, 196, 110), 2));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(8, 8, 48, 48), 200 * 16, 140 * 16);
    art::Shine(p, QPointF(22, 13), 9, 3.5, -28);
    art::Shine(p, QPointF(12, 24), 2.2, 2.2, 0);
    return image;
}
