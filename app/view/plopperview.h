#pragma once

#include <QImage>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "app/view/damagedc.h"
#include "board/pond.h"
#include "platform/drawing/bitmap.h"
#include "platform/drawing/dc.h"

class CBigPond;
class CBitmapStrip;
class CGameBoard;
class CPlopperDoc;

// The one view of the game and its main loop. A frame timer advances the game clock by one,
// composes every frame in the window's picture, unseen, and shows what changed in one repaint;
// a left press goes straight to the board, and so do the keys of keyboard play: Left and Right
// pick a frog, Tab and Down (Shift+Tab and Up) move the ring through the bugs, Enter, Return and
// Space feed the ringed bug. The game clock stands still while the board is paused.
// What the board draws on a window context reaches the screen at once, also while a level
// screen holds the game and no event loop turns.
// The view is 640 by 422 and places itself in its parent whenever the parent is resized; with
// Big Pond on it fills its parent and shows the pond scaled up (CBigPond), clicks mapped back.
// The pond is drawn at the whole scale PondScale picks for the view's size and screen, so that
// it is sharp at every size; the game's coordinates stay the pond's own. A new scale is taken
// up between frames, never while a level screen or dialog draws; until then the picture is
// shown scaled to its place.
class CPlopperView : public QWidget {
public:
    static constexpr int kWidth = kPondWidth;
    static constexpr int kHeight = kPondHeight;
    static constexpr int kFramePeriodMs = 100;

    CPlopperView(CPlopperDoc& doc, QWidget* parent);
    ~CPlopperView() override;

    // Builds the buffer and the background, resets the game clock and (re)starts the timer.
    void OnInitialUpdate();
    // What the timer runs; public so that tests can drive frames without waiting.
    void OnFrameTimer();
    void OnLButtonDown(QPoint point);
    // One extra step of the game drawn straight onto the window (Ctrl+R).
    void OnRedraw();
    void StepGame(CDC* pDC);

    // True while a frame, a click or a redraw is being handled, including any level screen or
    // dialog it runs.
    bool IsBusy() const { return m_nDepth > 0; }
    // Called whenever the view has finished handling a frame, a click or a redraw.
    void SetIdleHandler(std::function<void()> handler) { m_onIdle = std::move(handler); }
    // The picture the window shows: the last one presented, Scale() times the pond's own size.
    QImage Picture() const;
    int Scale() const { return m_surface.Scale(); }
    // Takes up the scale the view's size and screen ask for, unless the view is busy.
    void UpdateScale();
    // Where the view shows pond pixel pt: a press there reaches that pixel, Big Pond on or off.
    QPointF FromPond(const CPoint& pt) const;
    void SetBigPond(bool bOn);
    bool IsBigPond() const { return m_bBigPond; }

protected:
    void timerEvent(QTimerEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // Tab moves the ring, never the focus.
    bool focusNextPrevChild(bool next) override;
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CGameBoard& Board();
    void DrawFrame();
    CDamageTiles PutBackBackground();
    void PresentFrame(const CDamageTiles& changed);
    void RestartTimer(int& nTimer, int nPeriodMs);
    void RunHandler(const std::function<void()>& handler);
    // Runs a key's action on the board with the window context a click gets.
    void OnGameKey(const std::function<void(CGameBoard&, CDC*)>& action);
    void Present(const CRect& rc);
    void FitParent();
    CBigPond BigPond() const;

    std::unique_ptr<CBitmapStrip> m_pBackground;
    int m_bBufferReady = 0;
    CDamageDC m_dcMem;
    // What the last pond frame drew over the background; the whole picture is redrawn instead
    // when anything else drew on the window since.
    CDamageTiles m_lastDrawn;
    // Set while a frame repaints the bounding box of what it changed: the window's backing
    // store keeps last frame's pixels, so only these need copying there.
    const std::vector<CRect>* m_pFrameChanges = nullptr;
    QRect m_frameBounds;
    QSize m_storeSize;  // of the window's backing store at the last paint
    bool m_bWholeStale = true;
    int m_nFramesRunning = 0;

    CPlopperDoc& m_doc;
    CWindowSurface m_surface{kWidth, kHeight};
    int m_nFrameTimer = 0;
    int m_nDepth = 0;
    bool m_bIntroRunning = false;
    std::function<void()> m_onIdle;
    bool m_bBigPond = false;
};
