/*
 * Works out once, when constructed, the uniform scale and the centred target rectangle that fit
 * the pond into the area, and uses them to map between area and pond coordinates and to paint. An
 * empty pond or area leaves the scale at zero; ToPond then finds no pixel and Paint draws only
 * black.
 */
#include "app/view/bigpond.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

CBigPond::CBigPond(QSize pond, QSize area) : m_pond(pond) {
    if (pond.isEmpty() || area.isEmpty()) {
        return;
    }
    // For example, a 640 by 480 pond in a 1000 by 900 area takes min(1.5625, 1.875) = 1.5625. It
    // shows 1000 by 750 at left 0, top (900 - 750) / 2 = 75.
    m_fScale = std::min(static_cast<double>(area.width()) / pond.width(),
                        static_cast<double>(area.height()) / pond.height());
    const QSizeF size(pond.width() * m_fScale, pond.height() * m_fScale);
    m_target = QRectF(
        QPointF((area.width() - size.width()) / 2.0, (area.height() - size.height()) / 2.0), size);
}

// Pond pixel x covers [left + x * scale, left + (x + 1) * scale): the floor finds it.
std::optional<QPoint> CBigPond::ToPond(QPointF point) const {
    if (m_fScale <= 0.0) {
        return std::nullopt;
    }
    const double x = std::floor((point.x() - m_target.left()) / m_fScale);
    const double y = std::floor((point.y() - m_target.top()) / m_fScale);
    if (x < 0 || y < 0 || x >= m_pond.width() || y >= m_pond.height()) {
        return std::nullopt;
    }
    return QPoint(static_cast<int>(x), static_cast<int>(y));
}

QPointF CBigPond::ToArea(QPoint pondPixel) const {
    // The extra half pixel aims at the square's centre, so the floor in ToPond lands back on the
    // same pixel despite rounding.
    return m_target.topLeft() + QPointF(pondPixel.x() + 0.5, pondPixel.y() + 0.5) * m_fScale;
}

QRect CBigPond::ToArea(const QRect& pondRect) const {
    const QRectF scaled(m_target.left() + pondRect.left() * m_fScale,
                        m_target.top() + pondRect.top() * m_fScale, pondRect.width() * m_fScale,
                        pondRect.height() * m_fScale);
    // The filter reaches a source pixel beyond each edge.
    const int nSpill = static_cast<int>(std::ceil(m_fScale)) + 1;
    return scaled.toAlignedRect().adjusted(-nSpill, -nSpill, nSpill, nSpill);
}

void CBigPond::Paint(QPainter& painter, const QImage& pond, const QRect& rc) const {
    painter.setClipRect(rc);
    painter.fillRect(rc, Qt::black);
    if (m_fScale > 0.0) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(m_target, pond);
    }
}
