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
QPainterPath FuzzyEllipse(QPointF centre, qreal rx, qreal ry, int bumps) {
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

QBrush SoftBrush(const QRectF& bounds, const QColor& light, const QColor& shade) {
    QLinearGradient gradient(0, bounds.top(), 0, bounds.bottom());
    gradient.setColorAt(0.0, light.lighter(108));
    gradient.setColorAt(0.6, light);
    gradient.setColorAt(1.0, shade);
    return QBrush(gradient);
}

// Short bristles standing out of an outline, each from `root` along `towards`.
void Bristles(QPainter& p, std::initializer_list<std::pair<QPointF, QPointF>> hairs) {
    p.save();
    p.setPen(art::InkPen(1.4));
    for (const auto& [root, towards] : hairs) {
        p.drawLine(root, root + towards);
    }
    p.restore();
}

// Rings round an abdomen, from its waist back to its tail: each ring a curved band in `shade`,
// clipped to the abdomen so only the side facing us shows.
void Segments(QPainter& p, const QPainterPath& abdomen, std::initializer_list<qreal> ringXs,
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

// A wing that beats between two lengths and two angles over the four frames.
struct WingBeat {
    QPointF root;
    qreal upLength, downLength;
    qreal breadth;
    qreal upAngle, downAngle;
};

void GlassWing(QPainter& p, int frame, const WingBeat& wing, const QColor& glass) {
    bug::GlassWing(p, wing.root, bug::BeatBetween(frame, wing.upLength, wing.downLength),
                   wing.breadth, bug::BeatBetween(frame, wing.upAngle, wing.downAngle), glass);
}

// One pair of legs from under the chest: the near leg through hip, knee and foot, and the far
// leg behind it from a hip a little up and back.
struct LegPair {
    QPointF hip, knee, foot;
    QPointF farKnee, farFoot;
};

void LegPairs(QPainter& p, std::initializer_list<LegPair> pairs, qreal nearWidth, qreal farWidth) {
    for (const LegPair& pair : pairs) {
        bug::Leg(p, {pair.hip, pair.knee, pair.foot}, nearWidth);
        bug::Leg(p, {pair.hip + QPointF(4, -2), pair.farKnee, pair.farFoot}, farWidth);
    }
}

// A body part filled with `brush`, then `marks` drawn clipped to it.
template <typename Marks>
void MarkedPart(QPainter& p, const QPainterPath& part, const QBrush& brush, Marks marks) {
    art::FillOutlined(p, part, brush, 2.4);
    p.save();
    p.setClipPath(part);
    marks();
    p.restore();
}

const QColor kBeeBrown(62, 42, 34);

void BeeWings(QPainter& p, int frame) {
    const QColor glass(226, 240, 250);
    bug::Wing(p, QPointF(82, 22), 36, 16, bug::BeatBetween(frame, -100, -150), glass.darker(104));
    bug::Wing(p, QPointF(70, 21), 40, 18, bug::BeatBetween(frame, -115, -165), glass);
}

void BeeLegs(QPainter& p) {
    for (int k = 0; k < 3; ++k) {
        const qreal hip = 56 + k * 20;
        bug::Leg(p, {QPointF(hip, 70), QPointF(hip - 6, 80), QPointF(hip - 2 + k * 3, 89)});
    }
}

// Two stripes wrapping round the tail end only, well behind the label.
void BeeStripes(QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(kBeeBrown);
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
}

void BeeBody(QPainter& p) {
    const QRectF belly(6, 18, 110, 64);
    const QPainterPath body =
        FuzzyEllipse(belly.center(), belly.width() / 2, belly.height() / 2, 34);
    MarkedPart(p, body, SoftBrush(belly, QColor(250, 206, 72), QColor(224, 160, 50)),
               [&] { BeeStripes(p); });
}

void BeeSting(QPainter& p) {
    QPainterPath sting;
    sting.moveTo(8, 46);
    sting.lineTo(-1, 51);
    sting.lineTo(8, 55);
    art::FillOutlined(p, sting, kBeeBrown, 1.4);
}

void BeeHead(QPainter& p) {
    const QColor face(252, 222, 120);
    art::FillOutlined(p, FuzzyEllipse(QPointF(118, 45), 17, 17, 14),
                      art::LitBrush(QRectF(101, 28, 34, 34), face), 2.2);
    bug::Antenna(p, QPointF(118, 29), QPointF(132, 8), 0.25, kBeeBrown);
    bug::Antenna(p, QPointF(111, 31), QPointF(116, 6), 0.2, kBeeBrown);
    bug::Face(p, QPointF(124, 42), 7, face);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(246, 150, 120));
    p.drawEllipse(QPointF(113, 51), 3.5, 2.2);
}

const QColor kFlyGlass(214, 232, 248, 150);

// The far wing rises behind the back; the near one sweeps over it.
constexpr WingBeat kFlyFarWing{{92, 16}, 34, 44, 16, -150, -170};
constexpr WingBeat kFlyNearWing{{86, 16}, 38, 50, 18, -160, -177};

// The front pair reaching ahead, the hind pair trailing.
void FlyLegs(QPainter& p) {
    LegPairs(p,
             {{{80, 44}, {64, 56}, {54, 72}, {72, 54}, {62, 69}},
              {{90, 46}, {86, 60}, {80, 73}, {94, 58}, {88, 70}},
              {{100, 44}, {112, 56}, {122, 71}, {120, 54}, {130, 68}}},
             2.2, 1.8);
}

void FlyAbdomen(QPainter& p) {
    const QColor grey(196, 208, 224);
    const QPainterPath abdomen = art::Ellipse(QPointF(44, 28), 40, 19);
    art::FillOutlined(p, abdomen, SoftBrush(abdomen.boundingRect(), grey, QColor(158, 172, 196)),
                      2.4);
    Segments(p, abdomen, {22, 36, 50, 64}, QColor(164, 178, 204), 2.2);
    Bristles(p, {{{12, 16}, {-4, -4}}, {{8, 24}, {-5, -1}}, {{26, 10}, {-2, -5}}});
}

// A humped chest with the dark stripes of a house fly along its top.
void FlyChest(QPainter& p) {
    const QPainterPath chest = art::Ellipse(QPointF(94, 27), 20, 21);
    MarkedPart(p, chest, art::LitBrush(chest.boundingRect(), QColor(176, 188, 210)), [&] {
        p.setPen(QPen(QColor(96, 104, 128), 2.6, Qt::SolidLine, Qt::RoundCap));
        for (int k = 0; k < 3; ++k) {
            p.drawLine(QPointF(80 + k * 8, 9 - k), QPointF(84 + k * 8, 14 - k));
        }
    });
    Bristles(p, {{{84, 7}, {-2, -5}}, {{94, 6}, {1, -5}}, {{104, 10}, {4, -4}}});
}

void FlyHead(QPainter& p) {
    const QColor eyeRed(214, 70, 64);
    art::FillOutlined(p, art::Ellipse(QPointF(124, 29), 13, 16),
                      art::LitBrush(QRectF(111, 13, 26, 32), eyeRed), 2.2);
    art::Eye(p, QPointF(127, 25), 6.5, QPointF(0.6, 0.2), 0, eyeRed);
    art::Smile(p, QPointF(119, 40), QPointF(130, 40), 1.5, 1.8);
    bug::Antenna(p, QPointF(120, 14), QPointF(127, 3), 0.3, QColor());
}

const QColor kMosquitoGlass(222, 228, 232, 150);
constexpr WingBeat kMosquitoFarWing{{94, 15}, 38, 52, 12, -152, -170};
constexpr WingBeat kMosquitoNearWing{{88, 15}, 44, 58, 13, -160, -174};

// Six long legs, knees high, spreading ahead, down and back.
void MosquitoLegs(QPainter& p) {
    LegPairs(p,
             {{{100, 42}, {118, 50}, {134, 77}, {124, 46}, {144, 77}},
              {{92, 45}, {98, 60}, {102, 78}, {98, 56}, {104, 78}},
              {{84, 44}, {62, 54}, {32, 77}, {56, 50}, {26, 77}}},
             1.8, 1.6);
}

// A long abdomen tapering to the tail, ringed in pale and darker bands. Mid-light tans: the
// label on this look is sometimes black, sometimes white.
void MosquitoAbdomen(QPainter& p) {
    QPainterPath abdomen(QPointF(80, 10));
    abdomen.cubicTo(44, 8, 6, 14, 4, 28);
    abdomen.cubicTo(6, 42, 44, 49, 80, 47);
    abdomen.closeSubpath();
    art::FillOutlined(
        p, abdomen, SoftBrush(abdomen.boundingRect(), QColor(186, 158, 122), QColor(168, 142, 110)),
        2.4);
    Segments(p, abdomen, {20, 34, 48, 62}, QColor(164, 136, 104), 3.2);
    Segments(p, abdomen, {23, 37, 51, 65}, QColor(214, 194, 160), 1.4);
}

void MosquitoChest(QPainter& p) {
    const QPainterPath chest = art::Ellipse(QPointF(96, 27), 18, 20);
    MarkedPart(p, chest, art::LitBrush(chest.boundingRect(), QColor(178, 150, 118)), [&] {
        p.setPen(QPen(QColor(226, 210, 180), 2.2, Qt::SolidLine, Qt::RoundCap));
        p.drawArc(QRectF(84, 8, 24, 26), 40 * 16, 90 * 16);
    });
}

// The head with the long nose pointing down and forward.
void MosquitoHead(QPainter& p) {
    const QColor head(176, 150, 120);
    art::FillOutlined(p, art::Ellipse(QPointF(122, 25), 11, 12),
                      art::LitBrush(QRectF(111, 13, 22, 24), head), 2.2);
    p.setPen(art::InkPen(2.2));
    p.drawLine(QPointF(129, 33), QPointF(139, 58));
    bug::Face(p, QPointF(125, 22), 5.5, head);
    bug::Antenna(p, QPointF(120, 14), QPointF(131, 1), 0.2, QColor());
    bug::Antenna(p, QPointF(116, 15), QPointF(121, 2), 0.15, QColor());
}

// A transparent canvas `height` high with a painter ready on it.
struct BugCanvas {
    BugCanvas(int height, int scale)
        : image(art::TransparentCanvas(bug::kWidth, height, scale)), p(&image) {
        art::Prepare(p);
    }
    QImage image;
    QPainter p;
};

}  // namespace

QImage DrawBee(int frame, int scale) {
    BugCanvas canvas(92, scale);
    QPainter& p = canvas.p;
    BeeWings(p, frame);
    BeeLegs(p);
    BeeBody(p);
    BeeSting(p);
    BeeHead(p);
    art::Shine(p, QPointF(42, 25), 14, 3.6, -6);
    p.end();
    return canvas.image;
}

QImage DrawFly(int frame, int scale) {
    BugCanvas canvas(75, scale);
    QPainter& p = canvas.p;
    GlassWing(p, frame, kFlyFarWing, kFlyGlass);
    FlyLegs(p);
    FlyAbdomen(p);
    FlyChest(p);
    GlassWing(p, frame, kFlyNearWing, kFlyGlass);
    FlyHead(p);
    art::Shine(p, QPointF(38, 14), 12, 3, -6);
    p.end();
    return canvas.image;
}

QImage DrawMosquito(int frame, int scale) {
    BugCanvas canvas(79, scale);
    QPainter& p = canvas.p;
    GlassWing(p, frame, kMosquitoFarWing, kMosquitoGlass);
    MosquitoLegs(p);
    MosquitoAbdomen(p);
    MosquitoChest(p);
    GlassWing(p, frame, kMosquitoNearWing, kMosquitoGlass);
    MosquitoHead(p);
    art::Shine(p, QPointF(36, 16), 11, 2.4, -6);
    p.end();
    return canvas.image;
}
