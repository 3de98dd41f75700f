// munchy-resources: shows the pictures and sounds compiled into the game.
//   sheet FILE.png   every picture on one labelled contact sheet
//   bitmaps DIR      each picture as DIR/<id>.png
//   sounds DIR       each sound as DIR/<id>.wav, byte for byte
//   play ID [RATE]   one sound through the game's audio output, the device asked for RATE Hz
#include <QGuiApplication>
#include <QString>

#include <cstdio>

#include "contactsheet.h"
#include "embedded.h"
#include "playsound.h"

namespace {

constexpr int kUsageError = 2;

int Usage() {
    std::fprintf(stderr,
                 "usage: munchy-resources sheet FILE.png   (all pictures on one contact sheet)\n"
                 "       munchy-resources bitmaps DIR      (each picture as DIR/<id>.png)\n"
                 "       munchy-resources sounds DIR       (each sound as DIR/<id>.wav)\n"
                 "       munchy-resources play ID [RATE]   (one sound as the game plays it)\n");
    return kUsageError;
}

int WriteSheet(const QString& file) {
    if (!ContactSheet().save(file, "PNG")) {
        std::fprintf(stderr, "munchy-resources: cannot write %s\n", qPrintable(file));
        return 1;
    }
    return 0;
}

int Play(const QString& id, const QString& rate) {
    bool idOk = false;
    bool rateOk = false;
    const int soundId = id.toInt(&idOk);
    const int deviceRate = rate.toInt(&rateOk);
    if (!idOk || !rateOk || deviceRate < 8000 || deviceRate > 192000) {
        return Usage();
    }
    return PlaySound(soundId, deviceRate) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    // Renders only, so it needs no display: Qt's offscreen platform, whatever the environment.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc == 4 && QString::fromLocal8Bit(argv[1]) == "play") {
        return Play(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    }
    if (argc != 3) {
        return Usage();
    }
    const QString command = QString::fromLocal8Bit(argv[1]);
    const QString target = QString::fromLocal8Bit(argv[2]);
    if (command == "play") {
        return Play(target, "44100");
    }
    if (command == "sheet") {
        return WriteSheet(target);
    }
    if (command == "bitmaps") {
        return embedded::ExportAll("bitmaps", "png", target) ? 0 : 1;
    }
    if (command == "sounds") {
        return embedded::ExportAll("wave", "wav", target) ? 0 : 1;
    }
    return Usage();
}
