/*
 * Checks, before the toolkit starts, whether a window could be opened, and routes the toolkit's
 * messages to stderr. An unset or empty QT_QPA_PLATFORM counts as both X11 and Wayland, so either
 * display variable suffices. A platform naming neither needs no display.
 */
#include "app/shell/display.h"

#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>

namespace {

bool IsSet(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

std::string Platform() {
    const char* value = std::getenv("QT_QPA_PLATFORM");
    return value != nullptr ? value : "";
}

void PrintOrExit(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtDebugMsg || type == QtInfoMsg) {
        return;
    }
    std::fprintf(stderr, "munchy-didu: %s\n", qPrintable(message));
    if (type == QtFatalMsg) {
        std::fflush(stderr);
        // _Exit skips atexit handlers and does not flush streams, hence the flush before it.
        // Ending here keeps the toolkit from aborting after a fatal message.
        std::_Exit(1);
    }
}

}  // namespace

std::optional<std::string> NoDisplayReason() {
    const std::string platform = Platform();
    const bool bX11 = platform.empty() || platform.rfind("xcb", 0) == 0;
    const bool bWayland = platform.empty() || platform.rfind("wayland", 0) == 0;
    if (!platform.empty() && !bX11 && !bWayland) {
        return std::nullopt;
    }
    if ((bX11 && IsSet("DISPLAY")) || (bWayland && IsSet("WAYLAND_DISPLAY"))) {
        return std::nullopt;
    }
    return "no display to open the game window on (DISPLAY and WAYLAND_DISPLAY are not set); "
           "start it from a desktop session, or run scripts/play, which shows a demo without one";
}

void ExitQuietlyOnFatalToolkitError() {
    qInstallMessageHandler(PrintOrExit);
}
