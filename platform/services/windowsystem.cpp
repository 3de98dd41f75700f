/*
 * Stores one pump in a global; with no pump installed, every call answers true.
 */
#include "platform/services/windowsystem.h"

#include <utility>

namespace {
WindowSystemPump g_pump;
}

void SetWindowSystemPump(WindowSystemPump pump) {
    g_pump = std::move(pump);
}

bool PumpWindowSystem() {
    return g_pump ? g_pump() : true;
}
