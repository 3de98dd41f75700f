// Records one level of the scripted game in the folder named, says "recorded" and waits to be
// killed.
#include <QCoreApplication>
#include <chrono>
#include <cstdio>
#include <thread>

#include "app/progress/progressrecorder.h"
#include "scriptedlevels.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        return 2;
    }
    CProgressRecorder recorder(QString::fromLocal8Bit(argv[1]));
    recorder.LevelFinished(ScriptedLevels()[1]);
    std::puts("recorded");
    std::fflush(stdout);
    for (;;) {
        std::this_thread::sleep_for(std::chrono::seconds(1));
    }
}
