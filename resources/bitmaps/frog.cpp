/*
 * Draws the sitting frog in a 60-unit square, either onto a new canvas (DrawFrog) or into a
 * painter the caller has already set up (PaintFrog, which the icon reuses at a larger scale). The
 * frame number picks one of six poses. The breath value widens the body and lifts the head, eye
 * bumps and face together by up to 0.6 units, while the lid value closes the eyes. PaintFrog
 * paints back to front: haunches, body, belly band, feet, then face. Each layer covers the one
 * before it, so reordering the calls hides parts.
 */
#include "frog.h"

#include "canvas.h"
#include "frogcolours.h"

// A chubby frog sitting face on. Its number is written in white across the lower half, so the
// belly carries a deep green band there; the eyes sit high and big, like a friendly toy.
namespace {

// Both values run from 0 to 1 and only scale offsets inside BodyOutline and PaintFace.
struct Pose {
    qreal breath;  // 0 relaxed .. 1 chest full
    qreal lid;     // 0 eyes open .. 1 shut
};

// Frames 0 to 3 fill the chest with the eyes open. Frames 4 and 5 keep the chest full and close
// the eyes halfway, then fully.
constexpr Pose kPoses[6] = {{0, 0}, {0.35, 0}, {0.7, 0}, {1, 0}, {1, 0.55}, {1, 1}};

void PaintHaunches(QPainter& p) {
    // Side -1 and +1 mirror each part about the centre line x = 30, so each haunch sits 18 units
    // out, at x = 12 and x = 48.
    for (qreal side : {-1.0, 1.0}) {
        const QPointF centre(30 + side * 18, 48);
        // The light rectangle is the circle's own bounding box (y 38 to 58), so each haunch is
        // shaded on its own.
        art::FillOutlined(p, art::Ellipse(centre, 10, 10),
                          art::LitBrush(QRectF(centre.x() - 10, 38, 20, 20), frog::kSkin), 2);
    }
}

QPainterPath BodyOutline(const Pose& pose) {
    // At full breath the swell is 1.5. The lower body then grows from 20 x 18 to 21.5 x 18.6.
    const qreal swell = 1.5 * pose.breath;
    QPainterPath body = art::Ellipse(QPointF(30, 39), 20 + swell, 18 + swell * 0.4);
    // The head rises by 0.6 per unit of breath, the same lift PaintFace uses, so the face stays on
    // the head.
    body = body.united(art::Ellipse(QPointF(30, 25 - pose.breath * 0.6), 25, 14));
    for (qreal side : {-1.0, 1.0}) {
        // The eye bumps are centred at x = 17 and x = 43, under the eyes PaintFace draws at 30 ±
        // 13. The union makes body, head and bumps one outline.
        body = body.united(art::Ellipse(QPointF(30 + side * 13, 13 - pose.breath * 0.6), 10, 9.5));
    }
    return body;
}

void PaintBelly(QPainter& p) {
    // The band spans y 34.5 to 55.5, across the lower half. It ignores breath, so the number's
    // backdrop stays put in every frame.
    const QPainterPath band = art::Ellipse(QPointF(30, 45), 17, 10.5);
    art::FillOutlined(p, band, frog::kBelly, 0);
    p.save();
    // A separate, darker stroke gives the band a rim.
    p.setPen(QPen(frog::kBelly.darker(130), 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(band);
    p.restore();
}

void PaintFeet(QPainter& p) {
    for (qreal side : {-1.0, 1.0}) {
        // Heels sit at x = 18 and x = 42, near the bottom edge of the 60-unit space.
        const QPointF heel(30 + side * 12, 57);
        QPainterPath foot;
        for (int toe = -1; toe <= 1; ++toe) {
            // Three toes sit 3.6 units apart, shifted 1.5 outward on each side.
            foot.addEllipse(heel + QPointF(toe * 3.6 + side * 1.5, 0.4), 2.6, 2.2);
        }
        // A wider pad behind the toes joins them into one foot.
        foot.addEllipse(heel + QPointF(side * 1.5, -1.5), 4.5, 2.5);
        art::FillOutlined(p, art::Merged(foot), frog::kSkin.lighter(108), 1.4);
    }
}

void PaintFace(QPainter& p, const Pose& pose) {
    // The lift matches the head's rise in BodyOutline.
    const qreal lift = pose.breath * 0.6;
    for (qreal side : {-1.0, 1.0}) {
        // The eyes sit at 30 ± 13, half a unit above the bump centres, and look slightly outward
        // and down.
        art::Eye(p, QPointF(30 + side * 13, 12.5 - lift), 7, QPointF(side * 0.15, 0.3), pose.lid,
                 frog::kSkin);
        p.save();
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(240, 130, 120));
        // The cheeks sit at x = 11 and x = 49, just outside the mouth's ends.
        p.drawEllipse(QPointF(30 + side * 19, 28 - lift), 3.4, 2.0);
        p.restore();
    }
    // The smile spans x = 17 to 43 across the head.
    art::Smile(p, QPointF(17, 27 - lift), QPointF(43, 27 - lift), 2.6, 1.8);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(frog::kSkin.darker(150));
    // The two nostrils sit 3 units either side of the centre line.
    p.drawEllipse(QPointF(27, 21 - lift), 1.0, 0.8);
    p.drawEllipse(QPointF(33, 21 - lift), 1.0, 0.8);
    p.restore();
}

}  // namespace

QImage DrawFrog(int frame, int scale) {
    QImage image = art::TransparentCanvas(60, 60, scale);
    QPainter p(&image);
    // The painter is prepared before any part is drawn, so every part shares the same settings.
    art::Prepare(p);
    PaintFrog(p, frame);
    return image;
}

void PaintFrog(QPainter& p, int frame) {
    // The frame wraps every six. For example, frame 7 shows the same pose as frame 1.
    const Pose& pose = kPoses[frame % 6];
    PaintHaunches(p);
    const QPainterPath body = BodyOutline(pose);
    art::FillOutlined(p, body, art::LitBrush(QRectF(5, 3, 50, 55), frog::kSkin), 2);
    PaintBelly(p);
    PaintFeet(p);
    PaintFace(p, pose);
}
