// make-bitmaps DIR: draws every picture of the game and writes each as DIR/<id>.png.
#include <QDir>
#include <QGuiApplication>
#include <QImage>

#include <cstdio>

#include "catalogue.h"

namespace {

// Renders each frame of the group at scale 1 and checks it against the group's stated width and
// height before saving it. Returns false at the first wrong size or failed write. Frames written
// earlier stay on disk.
bool WriteGroup(const PictureGroup& group, const QDir& dir) {
    for (int frame = 0; frame < group.ids.frames; ++frame) {
        // Frame turns the frame index into the picture id used for drawing and for the file name.
        const int id = group.ids.Frame(frame);
        const QImage picture = DrawPicture(id, 1);
        if (picture.width() != group.width || picture.height() != group.height) {
            std::fprintf(stderr, "make-bitmaps: picture %d is %dx%d, not %dx%d\n", id,
                         picture.width(), picture.height(), group.width, group.height);
            return false;
        }
        // The file is named by the id alone, for example 42.png.
        const QString path = dir.filePath(QString::number(id) + ".png");
        if (!picture.save(path, "PNG")) {
            std::fprintf(stderr, "make-bitmaps: cannot write %s\n", qPrintable(path));
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    // Renders only, so it needs no display: Qt's offscreen platform, whatever the environment.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make-bitmaps DIR\n");
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    // mkpath also creates missing parent folders and returns true when the folder already exists.
    if (!QDir().mkpath(dir.path())) {
        std::fprintf(stderr, "make-bitmaps: cannot create %s\n", argv[1]);
        return 1;
    }
    // Writing stops at the first failing group, and the exit status becomes 1.
    for (const PictureGroup& group : PictureGroups()) {
        if (!WriteGroup(group, dir)) {
            return 1;
        }
    }
    return 0;
}
