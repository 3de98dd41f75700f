/*
 * Makes the canvases pictures are painted on, the pens, shapes and shading shared while painting,
 * and the two ways a drawing becomes a finished picture. A canvas carries its scale as device
 * pixel ratio, so drawing code works in units. Keyed or Flattened then reduce the antialiased ARGB
 * result to opaque pixels. Dice gives a repeatable run of numbers from a seed.
 */
#include "canvas.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <vector>

namespace art {

QImage TransparentCanvas(int width, int height, int scale) {
    return FilledCanvas(width, height, Qt::transparent, scale);
}

QImage FilledCanvas(int width, int height, const QColor& fill, int scale) {
    // Scale pixels per unit each way: 140 by 92 at scale 2 is 280 by 184 pixels, and the ratio
    // makes a painter map one unit to two pixels.
    QImage image(width * scale, height * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(fill);
    return image;
}

namespace {
// Only RGB is compared. A clash with a light key (grey above 127) becomes 254,254,254 and with a
// dark key 1,1,1, so a drawn pixel never reads as see-through.
QRgb AwayFromKey(QRgb colour, QRgb key) {
    if ((colour & 0xFFFFFFu) != (key & 0xFFFFFFu)) {
        return colour;
    }
    return qGray(key) > 127 ? qRgb(254, 254, 254) : qRgb(1, 1, 1);
}
}  // namespace

QImage Keyed(const QImage& drawing, QRgb key) {
    // Straight ARGB undoes premultiplication, so partly covered pixels keep their true colour
    // instead of one darkened by alpha.
    const QImage straight = drawing.convertToFormat(QImage::Format_ARGB32);
    QImage result(straight.size(), QImage::Format_RGB32);
    for (int y = 0; y < straight.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(straight.constScanLine(y));
        auto* out = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < straight.width(); ++x) {
            // Half coverage is the cut: alpha 128 keeps its colour and alpha 127 becomes the key,
            // with no blend between.
            const bool covered = qAlpha(in[x]) >= 128;
            out[x] = covered ? AwayFromKey(in[x] | 0xFF000000u, key) : (key | 0xFF000000u);
        }
    }
    return result;
}

QImage Flattened(const QImage& drawing) {
    QImage result(drawing.size(), QImage::Format_RGB32);
    result.setDevicePixelRatio(drawing.devicePixelRatio());
    // Translucent pixels end up blended with black; both images share one ratio, so the drawing
    // lands pixel for pixel.
    result.fill(Qt::black);
    QPainter painter(&result);
    painter.drawImage(0, 0, drawing);
    return result;
}

void Prepare(QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
}

QPen InkPen(qreal width) {
    QPen pen(kInk, width);
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    return pen;
}

void FillOutlined(QPainter& painter, const QPainterPath& path, const QBrush& brush, qreal width) {
    painter.save();
    painter.setBrush(brush);
    // A width of zero or less fills without an outline.
    painter.setPen(width > 0 ? InkPen(width) : QPen(Qt::NoPen));
    painter.drawPath(path);
    painter.restore();
}

QPainterPath Ellipse(QPointF centre, qreal rx, qreal ry) {
    QPainterPath path;
    path.addEllipse(centre, rx, ry);
    return path;
}

QPainterPath Merged(QPainterPath shapes) {
    // Winding fill counts overlaps as covered whichever way the subpaths run, so simplified()
    // gives their union.
    shapes.setFillRule(Qt::WindingFill);
    return shapes.simplified();
}

QPainterPath Capsule(const QRectF& bounds) {
    // Half the shorter side makes semicircular ends: 100 by 30 gets radius 15.
    const qreal radius = std::min(bounds.width(), bounds.height()) / 2;
    QPainterPath path;
    path.addRoundedRect(bounds, radius, radius);
    return path;
}

QColor Mix(const QColor& a, const QColor& b, qreal t) {
    // Straight per-channel blend, t 0 giving a and 1 giving b; alpha is not carried, so the result
    // is opaque.
    return QColor::fromRgbF(static_cast<float>(a.redF() + (b.redF() - a.redF()) * t),
                            static_cast<float>(a.greenF() + (b.greenF() - a.greenF()) * t),
                            static_cast<float>(a.blueF() + (b.blueF() - a.blueF()) * t));
}

QBrush LitBrush(const QRectF& bounds, const QColor& base) {
    // Focal point 35% across and 30% down puts the bright stop upper left; radius 0.62 of the
    // larger side reaches past the box edges.
    const QPointF light(bounds.left() + bounds.width() * 0.35,
                        bounds.top() + bounds.height() * 0.3);
    QRadialGradient gradient(bounds.center(), std::max(bounds.width(), bounds.height()) * 0.62,
                             light);
    gradient.setColorAt(0.0, base.lighter(125));
    gradient.setColorAt(0.55, base);
    gradient.setColorAt(1.0, base.darker(135));
    return QBrush(gradient);
}

void Shine(QPainter& painter, QPointF centre, qreal rx, qreal ry, qreal angleDegrees) {
    painter.save();
    painter.translate(centre);
    painter.rotate(angleDegrees);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 252, 236));
    painter.drawEllipse(QPointF(0, 0), rx, ry);
    painter.restore();
}

void Eye(QPainter& painter, QPointF centre, qreal radius, QPointF gaze, qreal lid,
         const QColor& lidColour) {
    const qreal outline = std::max(1.0, radius * 0.22);
    FillOutlined(painter, Ellipse(centre, radius, radius), QColor(255, 253, 245), outline);
    const qreal pupil = radius * 0.55;
    // The pupil shifts at most 0.8 of the room left inside the ball: radius 10 gives pupil 5.5 and
    // a shift of 3.6 at gaze 1.
    const QPointF look = centre + gaze * (radius - pupil) * 0.8;
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(30, 22, 18));
    painter.drawEllipse(look, pupil, pupil);
    painter.setBrush(QColor(255, 255, 250));
    painter.drawEllipse(look + QPointF(-pupil * 0.35, -pupil * 0.4), pupil * 0.38, pupil * 0.38);
    painter.restore();
    if (lid <= 0) {
        return;
    }
    // The lid comes down from the top of the eyeball: a filled cap whose edge is an ink line.
    QPainterPath ball = Ellipse(centre, radius, radius);
    QPainterPath cap;
    // The lid edge drops lid times the diameter from the top, capped at shut: lid 0.5 runs through
    // the centre.
    const qreal edge = centre.y() - radius + 2 * radius * std::min(lid, 1.0);
    cap.addRect(QRectF(centre.x() - radius - 1, centre.y() - radius - 1, 2 * radius + 2,
                       edge - (centre.y() - radius) + 1));
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(lidColour);
    painter.drawPath(ball.intersected(cap));
    painter.setPen(InkPen(outline));
    painter.setBrush(Qt::NoBrush);
    // Half the chord at the edge's height: the full radius at the centre, shrinking to 0 at top or
    // bottom.
    const qreal half =
        std::sqrt(std::max(0.0, radius * radius - (edge - centre.y()) * (edge - centre.y())));
    painter.drawLine(QPointF(centre.x() - half, edge), QPointF(centre.x() + half, edge));
    painter.drawEllipse(centre, radius, radius);
    painter.restore();
}

void Smile(QPainter& painter, QPointF left, QPointF right, qreal depth, qreal width) {
    QPainterPath path(left);
    // A quadratic curve reaches half way to its control point, so depth 1.5 puts the control 3
    // down and the smile's lowest point 1.5 down.
    const QPointF middle = (left + right) / 2 + QPointF(0, depth * 2);
    path.quadTo(middle, right);
    painter.save();
    painter.setPen(InkPen(width));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
    painter.restore();
}

qreal Dice::Uniform(qreal lo, qreal hi) {
    // Linear congruential step wrapping modulo 2^32; the top 24 bits over 2^24 give a unit in [0,
    // 1), so hi is never returned.
    m_state = m_state * 1664525u + 1013904223u;
    const qreal unit = static_cast<qreal>(m_state >> 8) / static_cast<qreal>(1u << 24);
    return lo + (hi - lo) * unit;
}

}  // namespace art
