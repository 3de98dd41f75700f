#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

// Lets the window system's own traffic through while a level screen holds the game: exposes
// are repainted, a close request reaches the main window and the menus open, but the game's
// input (clicks, keys and shortcuts anywhere but in a menu) is kept and handed over once the
// screen has returned, and the timers of the held objects (the view, a demo player) do not
// fire. Installed as the platform's pump for its lifetime. Passes closer together than a few
// milliseconds are skipped, so a busy counting loop stays cheap.
class CWindowSystemPump : public QObject {
public:
    static constexpr int kMinIntervalMs = 10;

    CWindowSystemPump();
    ~CWindowSystemPump() override;
    CWindowSystemPump(const CWindowSystemPump&) = delete;
    CWindowSystemPump& operator=(const CWindowSystemPump&) = delete;

    // The object's timer events are held back while the pump runs; it must outlive the pump
    // or be released.
    void Hold(QObject* object);
    void Release(QObject* object);
    // Input for the object (an action whose shortcut would mean nothing once the screen has
    // returned) is dropped during a screen rather than kept.
    void Drop(QObject* object) { m_dropped.push_back(object); }
    // Called at the end of every pass that let traffic through, as part of the pass: input it
    // sends is kept like the player's.
    void SetObserver(std::function<void()> observer) { m_observer = std::move(observer); }

    // The player asked to close the program: from now on every pass answers false, so that
    // the screen ends at once, and the kept input is dropped.
    void RequestClose() { m_bClosing = true; }
    bool IsClosing() const { return m_bClosing; }
    // One pass; false once a close has been requested.
    bool Pump();
    // Posts the input kept during the screens to its receivers, in the order it came.
    void DeliverKeptInput();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool IsHeldTimer(QObject* watched, const QEvent* event) const;

    std::vector<QObject*> m_held;
    std::vector<QObject*> m_dropped;
    std::vector<std::pair<QPointer<QObject>, std::unique_ptr<QEvent>>> m_kept;
    std::function<void()> m_observer;
    QElapsedTimer m_sinceLastPass;
    bool m_bClosing = false;
};
