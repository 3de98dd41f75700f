/*
 * Selects the offscreen platform, then constructs one static application that later calls reuse.
 */
#include "qtstart.h"

#include <QGuiApplication>

void StartQtOffscreen() {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "fuzzer";
    static char* argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv);
}
