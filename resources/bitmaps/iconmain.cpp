// make-icon FILE.png [SIZE]: draws the program's icon (256 pixels unless SIZE says otherwise).
#include <QGuiApplication>
#include <QString>

#include <cstdio>
#include <cstdlib>

#include "icon.h"

int main(int argc, char** argv) {
    // Renders only, so it needs no display: Qt's offscreen platform, whatever the environment.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const int size = argc == 3 ? std::atoi(argv[2]) : 256;
    if (argc < 2 || argc > 3 || size < 16 || size > 1024) {
        std::fprintf(stderr, "usage: make-icon FILE.png [SIZE from 16 to 1024]\n");
        return 2;
    }
    if (!DrawIcon(size).save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "make-icon: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
