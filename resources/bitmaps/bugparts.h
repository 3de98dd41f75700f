#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <initializer_list>

// Parts every bug is made of, so the ten looks share one hand: ink weights, wing glass, legs,
// faces and the way wings beat over the four frames.
namespace bug {

constexpr int kWidth = 140;
constexpr qreal kInkWidth = 2.2;

// The wing beat over the four frames: 0 with the wings up (or spread), 1 down (or folded).
qreal Beat(int frame);
// Interpolates from `up` to `down` by the beat of `frame`.
qreal BeatBetween(int frame, qreal up, qreal down);

// A leaf from `root` to `tip`, `breadth` across at its widest, a little fuller on its left side
// (seen walking from root to tip).
QPainterPath Leaf(QPointF root, QPointF tip, qreal breadth);
// A pale, glassy wing shaped like a long leaf, pointing from `root` along `angleDegrees`
// (0 is to the right, -90 is up), with a vein down its middle.
void Wing(QPainter& painter, QPointF root, qreal length, qreal breadth, qreal angleDegrees,
          const QColor& fill);
// A see-through wing like `Wing`, for bugs whose wings cross their own body: `glass` is drawn
// with its alpha over whatever lies below, and a net of veins in a darker shade of it runs from
// the root to the rim.
void GlassWing(QPainter& painter, QPointF root, qreal length, qreal breadth, qreal angleDegrees,
               const QColor& glass);
// A wing seen from above: `shape` drawn squashed towards the body line y = `bodyY` by `spread`
// (1 fully open, smaller as it folds), filled with `brush`.
void FlatWing(QPainter& painter, const QPainterPath& shape, qreal bodyY, qreal spread,
              const QBrush& brush);
// An ink leg through its joints, with a small rounded foot.
void Leg(QPainter& painter, std::initializer_list<QPointF> joints, qreal width = 2.4);
// An antenna bending from `base` to `tip`, ending in a knob of `knob` colour (or no knob when
// `knob` is invalid).
void Antenna(QPainter& painter, QPointF base, QPointF tip, qreal bend, const QColor& knob);
// A cheerful face looking to the right: one big eye and a smile below it.
void Face(QPainter& painter, QPointF eyeCentre, qreal eyeRadius, const QColor& lidColour);

}  // namespace bug
