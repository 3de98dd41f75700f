/*
 * Runs a filtered pass of the Qt event loop for the platform layer; construction registers Pump as
 * the platform's pump and destruction clears it. Each pass leaves user input queued, and a
 * temporary application-wide event filter swallows the timer events of held objects.
 */
#include "app/windowsystempump.h"

#include <QCoreApplication>
#include <QEvent>
#include <algorithm>

#include "platform/windowsystem.h"

CWindowSystemPump::CWindowSystemPump() {
    SetWindowSystemPump([this] { Pump(); });
}

CWindowSystemPump::~CWindowSystemPump() {
    SetWindowSystemPump({});
}

void CWindowSystemPump::Hold(QObject* object) {
    m_held.push_back(object);
}

void CWindowSystemPump::Release(QObject* object) {
    std::erase(m_held, object);
}

void CWindowSystemPump::Pump() {
    if (m_sinceLastPass.isValid() && m_sinceLastPass.elapsed() < kMinIntervalMs) {
        return;
    }
    m_sinceLastPass.start();
    QCoreApplication* app = QCoreApplication::instance();
    if (app == nullptr) {
        return;
    }
    // The filter is installed only for the pass, so held objects' timers fire as usual outside it.
    app->installEventFilter(this);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    app->removeEventFilter(this);
    if (m_observer) {
        m_observer();
    }
}

bool CWindowSystemPump::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Timer && std::ranges::find(m_held, watched) != m_held.end()) {
        return true;
    }
    return QObject::eventFilter(watched, event);
}
