/*
 * Loads a bitmap resource as a pixmap, optionally making one key colour transparent.
 */
#include "app/shell/forms/picture.h"

#include <QImage>

#include "platform/drawing/bitmap.h"
#include "platform/drawing/qtbridge.h"

namespace {

QImage LoadImage(int nId) {
    CBitmap bitmap;
    if (!bitmap.LoadBitmap(nId)) {
        // A failed load gives a null image, which ends up as an empty pixmap.
        return {};
    }
    // Copying gives the image its own pixels, independent of the bitmap that is destroyed on
    // return.
    return WrapPixels(bitmap).copy();
}

}  // namespace

QPixmap Picture(int nId, QColor key) {
    QImage image = LoadImage(nId).convertToFormat(QImage::Format_ARGB32);
    const QRgb keyRgb = key.rgb();
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // Only exact matches with the key's opaque colour are cleared.
            if (line[x] == keyRgb) {
                line[x] = qRgba(0, 0, 0, 0);
            }
        }
    }
    return QPixmap::fromImage(image);
}

QPixmap OpaquePicture(int nId) {
    return QPixmap::fromImage(LoadImage(nId));
}
