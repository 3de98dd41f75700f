/*
 * Runs one pass of the Qt event loop whenever the platform asks, with an application-wide event
 * filter installed only for that pass. The filter swallows the timer events of held objects and
 * the game input for dropped receivers. It clones the rest of the game input into a queue that
 * DeliverKeptInput later reposts. The pump registers Pump with the platform on construction and
 * clears it on destruction.
 */
#include "app/shell/windowsystempump.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>
#include <algorithm>

#include "platform/services/windowsystem.h"

namespace {

bool IsGameInput(const QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Wheel:
        case QEvent::Shortcut:
            return true;
        default:
            return false;
    }
}

// Input for the menu bar and its menus goes through, so that Exit can be chosen; a window
// passes its input on to its widgets, which are judged in turn.
bool GoesThrough(QObject* receiver) {
    if (receiver->isWindowType()) {
        return true;
    }
    // Walking up the parents means any child of a menu or the menu bar also lets its input
    // through.
    for (auto* widget = qobject_cast<QWidget*>(receiver); widget != nullptr;
         widget = widget->parentWidget()) {
        if (qobject_cast<QMenu*>(widget) != nullptr || qobject_cast<QMenuBar*>(widget) != nullptr) {
            return true;
        }
    }
    return false;
}

}  // namespace

CWindowSystemPump::CWindowSystemPump() {
    SetWindowSystemPump([this] { return Pump(); });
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

bool CWindowSystemPump::Pump() {
    if (m_bClosing) {
        return false;
    }
    // The timer starts invalid, so the first pass always runs; a later pass within 10 ms answers
    // true without processing anything.
    if (m_sinceLastPass.isValid() && m_sinceLastPass.elapsed() < kMinIntervalMs) {
        return true;
    }
    m_sinceLastPass.start();
    QCoreApplication* app = QCoreApplication::instance();
    if (app == nullptr) {
        return true;
    }
    // Outside a pass the filter is not installed, so the game's input reaches it normally.
    app->installEventFilter(this);
    QCoreApplication::processEvents();
    if (m_observer) {
        m_observer();
    }
    app->removeEventFilter(this);
    // A close requested by an event handled during this pass ends the screen on this same pass.
    return !m_bClosing;
}

void CWindowSystemPump::DeliverKeptInput() {
    std::vector<std::pair<QPointer<QObject>, std::unique_ptr<QEvent>>> kept;
    // Swapping empties the member queue before anything is posted; on closing, the clones are
    // freed with the local vector.
    kept.swap(m_kept);
    if (m_bClosing) {
        return;
    }
    for (auto& [receiver, event] : kept) {
        if (!receiver.isNull()) {
            // The posted clone now belongs to Qt's queue; a receiver deleted since then is
            // skipped, and its clone is freed with the vector.
            QCoreApplication::postEvent(receiver.data(), event.release());
        }
    }
}

bool CWindowSystemPump::eventFilter(QObject* watched, QEvent* event) {
    if (IsHeldTimer(watched, event)) {
        return true;
    }
    if (IsGameInput(event) && !GoesThrough(watched)) {
        if (std::ranges::find(m_dropped, watched) != m_dropped.end()) {
            return true;
        }
        // The original is swallowed and a clone is kept, since the original is not the filter's to
        // keep once it returns.
        m_kept.emplace_back(watched, event->clone());
        return true;
    }
    return QObject::eventFilter(watched, event);
}

bool CWindowSystemPump::IsHeldTimer(QObject* watched, const QEvent* event) const {
    return event->type() == QEvent::Timer && std::ranges::find(m_held, watched) != m_held.end();
}
