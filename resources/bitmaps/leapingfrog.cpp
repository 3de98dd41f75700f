#include "leapingfrog.h"

#include <cmath>

#include "canvas.h"
#include "frogcolours.h"

// One leap in nine frames: crouch, push off with the hind legs stretched, fly over the top,
// reach down with the front feet and land in a crouch again. The frog stays in the middle of
// its picture; the level screens move the picture when it travels.
namespace {

constexpr int kWidth = 130;
constexpr int kHeight = 156;
constexpr qreal kGround = 152;

struct Pose {
    qreal rise;     // pixels above the ground
    qreal tilt;     // degrees, negative nose up
    qreal stretch;  // hind legs: 0 folded .. 1 stretched out behind
    qreal reach;    // front legs: 0 under the chest .. 1 reaching forward
};

constexpr Pose kPoses[9] = {
    {0, 0, 0, 0},         {14, -18, 0.55, 0.15}, {44, -22, 1, 0.25},
    {70, -12, 0.9, 0.35}, {80, 0, 0.55, 0.5},    {70, 10, 0.35, 0.75},
    {44, 16, 0.22, 1},    {12, 8, 0.12, 0.9},    {0, 0, 0, 0},
};

QPointF Between(QPointF folded, QPointF stretched, qreal t) {
    return folded + (stretched - folded) * t;
}

// A limb segment as a rounded capsule from `a` to `b`.
void Limb(QPainter& p, QPointF a, QPointF b, qreal thickness) {
    QPainterPath bone(a);
    bone.lineTo(b);
    QPen outline = art::InkPen(thickness + 4);
    p.strokePath(bone, outline);
    QPen fill(frog::kSkin, thickness, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.strokePath(bone, fill);
}

void WebbedFoot(QPainter& p, QPointF heel, qreal angle, qreal size) {
    p.save();
    p.translate(heel);
    p.rotate(angle);
    QPainterPath foot(QPointF(0, -2));
    foot.lineTo(size, -size * 0.45);
    foot.quadTo(size * 0.8, 0, size, size * 0.1);
    foot.quadTo(size * 0.8, size * 0.35, size, size * 0.55);
    foot.lineTo(0, 2);
    foot.closeSubpath();
    art::FillOutlined(p, foot, frog::kSkin.lighter(108), 1.8);
    p.restore();
}

// A drumstick thigh: plump and round at the hip, tapering to the knee.
void Thigh(QPainter& p, QPointF hip, QPointF knee, qreal hipRadius, qreal kneeRadius) {
    const QPointF along = knee - hip;
    const qreal length = std::hypot(along.x(), along.y());
    const QPointF across = QPointF(-along.y(), along.x()) / length;
    QPainterPath taper;
    taper.addPolygon(QPolygonF({hip + across * hipRadius, knee + across * kneeRadius,
                                knee - across * kneeRadius, hip - across * hipRadius}));
    taper.closeSubpath();
    const QPainterPath outline = art::Ellipse(hip, hipRadius, hipRadius)
                                     .united(art::Ellipse(knee, kneeRadius, kneeRadius))
                                     .united(taper);
    art::FillOutlined(p, outline, art::LitBrush(outline.boundingRect(), frog::kSkin), 2.4);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(frog::kBelly);
    p.drawEllipse(hip + along * 0.25 - across * hipRadius * 0.35, 3.2, 2.4);
    p.drawEllipse(hip + along * 0.6 - across * kneeRadius * 0.2, 2.4, 1.8);
    p.restore();
}

// The near hind leg, drawn over the body: folded tight beside it in a crouch, stretched out
// behind in the push.
void HindLeg(QPainter& p, const Pose& pose) {
    const QPointF hip(-14, 6);
    const QPointF knee = Between(QPointF(12, 14), QPointF(-40, 18), pose.stretch);
    const QPointF ankle = Between(QPointF(-22, 19), QPointF(-64, 28), pose.stretch);
    const QPointF toe = Between(QPointF(4, 22), QPointF(-86, 36), pose.stretch);
    const QPointF along = toe - ankle;
    WebbedFoot(p, ankle, qRadiansToDegrees(std::atan2(along.y(), along.x())),
               10 + 4 * pose.stretch);
    Limb(p, knee, ankle, 7);
    Thigh(p, hip, knee, 15 - 3 * pose.stretch, 5.5);
}

void FrontLeg(QPainter& p, const Pose& pose) {
    const QPointF shoulder(16, 10);
    const QPointF hand = Between(QPointF(18, 24), QPointF(40, 20), pose.reach);
    Limb(p, shoulder, hand, 6);
    WebbedFoot(p, hand, pose.reach * -20, 7);
}

void BodyAndHead(QPainter& p, const Pose& pose) {
    QPainterPath body = art::Ellipse(QPointF(-2, 4), 30, 19);
    body = body.united(art::Ellipse(QPointF(24, -6), 19, 14));
    body = body.united(art::Ellipse(QPointF(24, -18), 10, 9));
    art::FillOutlined(p, body, art::LitBrush(QRectF(-32, -28, 76, 52), frog::kSkin), 2.6);
    p.save();
    p.setClipPath(body);
    art::FillOutlined(p, art::Ellipse(QPointF(6, 20), 30, 10), frog::kThroat, 0);
    p.restore();
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(frog::kBelly);
    for (const QPointF& spot : {QPointF(-14, -6), QPointF(-2, -12), QPointF(-20, 6)}) {
        p.drawEllipse(spot, 4, 3);
    }
    p.restore();
    art::Eye(p, QPointF(25, -19), 7.5, QPointF(0.7, pose.tilt / 30), 0, frog::kSkin);
    art::Smile(p, QPointF(28, -1), QPointF(42, -5), 1.6, 2);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(240, 130, 120));
    p.drawEllipse(QPointF(30, 4), 3.4, 2);
    p.restore();
}

void Shadow(QPainter& p, const Pose& pose) {
    const qreal size = 34 - pose.rise * 0.2;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(24, 44, 32));
    p.drawEllipse(QPointF(66, kGround), size, 3.2);
}

}  // namespace

QImage DrawLeapingFrog(int frame, int scale) {
    const Pose& pose = kPoses[frame % 9];
    QImage image = art::FilledCanvas(kWidth, kHeight, Qt::black, scale);
    QPainter p(&image);
    art::Prepare(p);
    Shadow(p, pose);
    p.translate(70, kGround - 24 - pose.rise);
    p.rotate(pose.tilt);
    BodyAndHead(p, pose);
    HindLeg(p, pose);
    FrontLeg(p, pose);
    return image;
}
