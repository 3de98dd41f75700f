#pragma once

#include <QImage>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <optional>

class QPainter;

// The pond scaled to the largest size that fits an area with its shape kept, centred on black.
// A point of the area maps back to the pond pixel shown under it, at every scale; points on the
// black around the pond, and every point of an area too small to show it, map to none.
class CBigPond {
public:
    CBigPond(QSize pond, QSize area);

    // Where the pond shows, in the area's coordinates.
    QRectF Target() const { return m_target; }
    double Scale() const { return m_fScale; }
    std::optional<QPoint> ToPond(QPointF point) const;
    // The centre of the square a pond pixel shows as, which ToPond maps back to that pixel.
    QPointF ToArea(QPoint pondPixel) const;
    // The area's pixels a rectangle of the pond shows in, smoothing's spill included.
    QRect ToArea(const QRect& pondRect) const;
    // Black around the pond, the pond smoothly scaled into its place; only rc is painted.
    void Paint(QPainter& painter, const QImage& pond, const QRect& rc) const;

private:
    QSize m_pond;
    double m_fScale = 0.0;
    QRectF m_target;
};
