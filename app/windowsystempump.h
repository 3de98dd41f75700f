#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <functional>
#include <vector>

// Lets the window system's own traffic through while a level screen holds the game: exposes
// are repainted and a close request reaches the main window, but user input waits in the
// queue and the timers of the held objects (the view, a demo player) do not fire. Installed
// as the platform's pump for its lifetime. Passes closer together than a few milliseconds are
// skipped, so a busy counting loop stays cheap.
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
    // Called after every pass that let traffic through.
    void SetObserver(std::function<void()> observer) { m_observer = std::move(observer); }

    void Pump();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::vector<QObject*> m_held;
    std::function<void()> m_observer;
    QElapsedTimer m_sinceLastPass;
};
