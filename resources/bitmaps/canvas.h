#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>

#include <cstdint>

// Drawing helpers shared by every picture: one ink colour, one outline weight per scale and one
// way of shading, so the pond, the frogs and the bugs look like they come from the same book.
namespace art {

// The outline colour of every creature: a warm brown-black, never the transparent key.
inline const QColor kInk{48, 34, 26};

// A fully transparent ARGB canvas; sprites are drawn on it with antialiasing and keyed later.
// Painted in width by height units whatever the scale: it holds `scale` times as many pixels
// each way, and a painter on it draws every shape and text that many times as large.
QImage TransparentCanvas(int width, int height, int scale);
// An opaque canvas filled with `fill`, scaled the same way.
QImage FilledCanvas(int width, int height, const QColor& fill, int scale);

// Turns an antialiased drawing into a keyed picture: pixels at least half covered keep their own
// colour (made fully opaque, nudged one step away from `key` if they happen to equal it), the
// rest become `key`. No fringe of the key colour mixes into the outline.
QImage Keyed(const QImage& drawing, QRgb key);
// Flattens a drawing over black, at its scale, for pictures that are always drawn opaque.
QImage Flattened(const QImage& drawing);

// A painter with antialiasing on.
void Prepare(QPainter& painter);
QPen InkPen(qreal width);
// Fills `path` with `brush` and outlines it in ink.
void FillOutlined(QPainter& painter, const QPainterPath& path, const QBrush& brush, qreal width);
QPainterPath Ellipse(QPointF centre, qreal rx, qreal ry);
// The outline of everything `shapes` covers: overlapping parts are joined, never cut out.
QPainterPath Merged(QPainterPath shapes);
// A sausage: a rectangle with fully rounded ends, for bodies that carry a label end to end.
QPainterPath Capsule(const QRectF& bounds);
// A rounded, lit look: lighter towards the upper left, `base` in the middle, darker at the rim.
QBrush LitBrush(const QRectF& bounds, const QColor& base);
// A soft highlight spot (opaque pale colour) for glossy shells and eyes.
void Shine(QPainter& painter, QPointF centre, qreal rx, qreal ry, qreal angleDegrees = -30);
// A round cartoon eye: white ball, dark pupil looking along `gaze` (-1..1 each way), a glint.
// `lid` closes it from 0 (open) to 1 (shut), drawing the lid in `lidColour`.
void Eye(QPainter& painter, QPointF centre, qreal radius, QPointF gaze, qreal lid = 0,
         const QColor& lidColour = QColor(90, 170, 70));
// A friendly smile: an arc of ink from `left` to `right` sagging by `depth`.
void Smile(QPainter& painter, QPointF left, QPointF right, qreal depth, qreal width);

QColor Mix(const QColor& a, const QColor& b, qreal t);

// A small deterministic random source, so every build draws the same pond.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : m_state(seed) {}
    // Uniform in [lo, hi).
    qreal Uniform(qreal lo, qreal hi);

private:
    std::uint32_t m_state;
};

}  // namespace art
