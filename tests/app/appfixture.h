#pragma once

#include <QImage>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "app/shell/plopperapp.h"
#include "docfixture.h"
#include "platform/drawing/geometry.h"
#include "support/fakeclock.h"

class CGameBoard;
class QWidget;
class CLabelSprite;

// The real application (main window, view, document) in a folder of its own, with a scripted
// dialog host, silent audio, a settings store with English chosen and a data folder of its own,
// and a clock that moves on a second at every reading, so level screens pass at once. Frames are
// driven by calling the view's frame step; no event loop turns unless a test turns it.
class AppFixture : public DocFixture {
protected:
    AppFixture();
    ~AppFixture() override;

    // Constructs the application and runs its start-up (the first game's intro is pending).
    void Start();
    CGameBoard& Board();
    void Frame();
    // Frames until the intro has run.
    void PassIntro();
    // A left click at the point of the view, as the mouse gives it.
    void ClickAt(int x, int y);
    void ClickFrog(int nFrog);
    // A point of the bug that a click reaches, if it is in sight.
    std::optional<CPoint> ClickPoint(int nBug);
    // Frames until a bug of one of the frogs' numbers (or, with bRight false, of another
    // number) is in sight, then a click on it, its frog selected first for a right one. False
    // if none comes into sight.
    bool ClickBugOf(const std::vector<int>& frogs, bool bRight);
    // A right bug eaten: the selected frog's if one is in sight, else another frog's.
    bool EatOneBug();
    // The active bugs of frog nFrog's number, or of other numbers.
    std::vector<int> BugsOf(int nFrog, bool bRight);
    // Runs `step` inside the program's event loop: the loop's exit status, or kLoopStillRunning
    // when the loop had not ended ten seconds later.
    static constexpr int kLoopStillRunning = -1;
    static int RunInEventLoop(const std::function<void()>& step);
    // What the window system shows of the widget within its window, from the widget's top left:
    // the X server's pixels on X11, the backing store's offscreen.
    static QImage ShownOnScreen(const QWidget& widget);

    FakeClock m_clock{1'700'000'000, 1};
    QTemporaryDir m_settingsDir;
    std::unique_ptr<CPlopperApp> m_pApp;
};
