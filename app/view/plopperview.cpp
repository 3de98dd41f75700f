#include "app/view/plopperview.h"

#include <QBackingStore>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QTimerEvent>

#include "app/document/plopperdoc.h"
#include "app/view/bigpond.h"
#include "app/view/pondscale.h"
#include "app/view/viewplacement.h"
#include "board/gameboard.h"
#include "board/globals.h"
#include "graphics/bitmapstrip.h"
#include "platform/drawing/colours.h"
#include "platform/drawing/qtbridge.h"
#include "platform/services/resourceids.h"

namespace {

// The surface's own pixels as an image, without a copy.
QImage WrapSurface(const CWindowSurface& surface) {
    const CBitmap& picture = surface.Picture();
    return QImage(reinterpret_cast<const uchar*>(picture.Bits()), picture.Width(), picture.Height(),
                  static_cast<qsizetype>(picture.Width()) * 4, QImage::Format_RGB32);
}

QRect ToQRect(const CRect& rc) {
    return QRect(rc.left, rc.top, rc.Width(), rc.Height());
}

// The picture's pixels that show pond rectangle `rc` at scale k.
QRect ToPixels(const QRect& rc, int k) {
    return QRect(rc.topLeft() * k, rc.size() * k);
}

}  // namespace

CPlopperView::CPlopperView(CPlopperDoc& doc, QWidget* parent) : QWidget(parent), m_doc(doc) {
    setFixedSize(kWidth, kHeight);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    m_surface.SetPresenter([this](const CRect& rc) { Present(rc); });
    if (parent != nullptr) {
        parent->installEventFilter(this);
    }
}

CPlopperView::~CPlopperView() {
    m_surface.SetPresenter({});
    if (m_nFrameTimer != 0) {
        killTimer(m_nFrameTimer);
    }
}

CGameBoard& CPlopperView::Board() {
    return m_doc.m_board;
}

void CPlopperView::OnInitialUpdate() {
    m_bBufferReady = 0;
    m_pBackground = std::make_unique<CBitmapStrip>(kPondPicture);
    RestartTimer(m_nFrameTimer, kFramePeriodMs);
    g_fGameClock = 0.0f;

    UpdateScale();
    CWindowDC dc(m_surface);
    dc.FillSolidRect(0, 0, kWidth, kHeight, kBlack);
    m_dcMem.CreateCompatibleDC(&dc);
    m_dcMem.SetMapMode(dc.GetMapMode());
    m_bBufferReady = 1;
}

void CPlopperView::OnFrameTimer() {
    // The game clock counts frame events, which times the "Munchy" label's blink in frames;
    // a timer of its own would only wake the game more often. A paused blink stands still.
    if (!Board().m_bPaused) {
        g_fGameClock += 1.0f;
    }
    // A fresh timer before the step: the toolkit never re-enters a running timer's handler, so
    // a dialog opened inside this step would otherwise get no frames behind it.
    RestartTimer(m_nFrameTimer, kFramePeriodMs);
    // A frame inside a box that the intro opened (a sound that failed) would start the intro
    // again inside itself, and its first sound the next box; the intro's screen stays instead.
    if (m_bBufferReady && !m_bIntroRunning) {
        UpdateScale();
        RunHandler([this] { DrawFrame(); });
    }
    RestartTimer(m_nFrameTimer, kFramePeriodMs);
}

// The pond is composed straight into the window's picture, which is shown only by the one
// transfer at the end, so a frame costs no copy of its own. Only what the last pond frame drew
// is put back to the background and shown again, unless something else drew on the window
// since. Level screens and a new game draw on the window themselves; the background then
// follows them, as it always has.
void CPlopperView::DrawFrame() {
    const CGameBoard& board = Board();
    const bool bPond = !board.m_bIntroPending && !board.m_bNewGamePending;
    ++m_nFramesRunning;
    if (!bPond) {
        StepGame(&m_dcMem);
    }
    CBitmap* pOldBitmap = m_dcMem.SelectObject(&m_surface.Picture());
    CDamageTiles changed = PutBackBackground();
    if (bPond) {
        StepGame(&m_dcMem);
    }
    m_lastDrawn = m_dcMem.TakeDamage();
    m_dcMem.SelectObject(pOldBitmap);
    changed |= m_lastDrawn;
    PresentFrame(changed);
    // A frame run inside this one (behind a box a sound opened) drew over its picture unseen.
    if (--m_nFramesRunning > 0) {
        m_bWholeStale = true;
    }
}

CDamageTiles CPlopperView::PutBackBackground() {
    CDamageTiles putBack = m_lastDrawn;
    if (m_bWholeStale) {
        putBack.AddAll();
    }
    m_bWholeStale = false;
    for (const CRect& rc : putBack.Rects()) {
        m_pBackground->DrawFramePart(&m_dcMem, 0, 0, rc);
    }
    m_dcMem.TakeDamage();
    return putBack;
}

// One repaint of the bounding box: a region of many rectangles would send Qt down its slow
// clipped path and flush each rectangle on its own.
void CPlopperView::PresentFrame(const CDamageTiles& changed) {
    const std::vector<CRect> rects = changed.Rects();
    QRect bounds;
    for (const CRect& rc : rects) {
        bounds |= ToQRect(rc);
    }
    const QScopedValueRollback changes(m_pFrameChanges, &rects);
    m_frameBounds = m_bBigPond ? BigPond().ToArea(bounds) & rect() : bounds;
    repaint(m_frameBounds);
}

void CPlopperView::StepGame(CDC* pDC) {
    CGameBoard& board = Board();
    if (board.m_bIntroPending) {
        const QScopedValueRollback running(m_bIntroRunning, true);
        CWindowDC dc(m_surface);
        board.WipeToBlack(&dc);
        board.ShowLevelIntro(&dc);
        board.m_bIntroPending = 0;
    } else if (board.m_bNewGamePending) {
        board.m_bNewGamePending = 0;
        m_doc.OnNewDocument();
    } else {
        board.DrawFrame(pDC);
    }
}

void CPlopperView::OnLButtonDown(QPoint point) {
    RunHandler([this, point] {
        CWindowDC dc(m_surface);
        Board().OnClick(point.x(), point.y(), &dc);
    });
}

void CPlopperView::OnGameKey(const std::function<void(CGameBoard&, CDC*)>& action) {
    RunHandler([this, &action] {
        CWindowDC dc(m_surface);
        action(Board(), &dc);
    });
}

void CPlopperView::OnRedraw() {
    update();
    RunHandler([this] {
        CWindowDC dc(m_surface);
        StepGame(&dc);
    });
}

QImage CPlopperView::Picture() const {
    return WrapSurface(m_surface).copy();
}

// The picture at the old scale is drawn into the new one, so nothing shown is lost before the
// next frame draws the pond again; a scale whose picture cannot be made falls back to a smaller.
void CPlopperView::UpdateScale() {
    if (IsBusy()) {
        return;
    }
    const int nWanted = PondScale(size(), devicePixelRatioF(), m_bBigPond);
    if (nWanted == m_surface.Scale()) {
        return;
    }
    const QImage old = WrapSurface(m_surface).copy();
    for (int k = nWanted; k >= 1 && !m_surface.SetScale(k); --k) {
    }
    QImage picture = WrapPixels(m_surface.Picture());
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(picture.rect(), old);
    painter.end();
    m_dcMem.SetScale(m_surface.Scale());
    m_bWholeStale = true;
    update();
}

void CPlopperView::RestartTimer(int& nTimer, int nPeriodMs) {
    if (nTimer != 0) {
        killTimer(nTimer);
    }
    nTimer = startTimer(nPeriodMs, Qt::PreciseTimer);
}

void CPlopperView::RunHandler(const std::function<void()>& handler) {
    ++m_nDepth;
    handler();
    --m_nDepth;
    if (m_nDepth == 0 && m_onIdle) {
        m_onIdle();
    }
}

void CPlopperView::Present(const CRect& rc) {
    // Painted and flushed to the screen before this returns, event loop or not. The next frame
    // cannot know what was drawn here, so it draws the whole pond again.
    m_bWholeStale = true;
    const QRect area = m_bBigPond ? BigPond().ToArea(ToQRect(rc)) : ToQRect(rc);
    repaint(area);
}

QPointF CPlopperView::FromPond(const CPoint& pt) const {
    return m_bBigPond ? BigPond().ToArea(QPoint(pt.x, pt.y)) : QPointF(pt.x, pt.y);
}

void CPlopperView::SetBigPond(bool bOn) {
    m_bBigPond = bOn;
    if (!bOn) {
        setFixedSize(kWidth, kHeight);
    }
    FitParent();
    update();
}

// A big pond fills the parent; the pond of its own size keeps its place in it.
void CPlopperView::FitParent() {
    const QSize area = parentWidget() != nullptr ? parentWidget()->size() : size();
    if (m_bBigPond) {
        setFixedSize(area);
        move(0, 0);
    } else {
        move(PlaceView(area));
    }
    UpdateScale();
}

CBigPond CPlopperView::BigPond() const {
    return CBigPond(QSize(kWidth, kHeight), size());
}

void CPlopperView::timerEvent(QTimerEvent* event) {
    if (event->timerId() == m_nFrameTimer) {
        OnFrameTimer();
    }
}

void CPlopperView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        return;
    }
    if (!m_bBigPond) {
        OnLButtonDown(event->position().toPoint());
    } else if (const std::optional<QPoint> point = BigPond().ToPond(event->position())) {
        OnLButtonDown(*point);
    } else {
        // The mouse is in use even where it misses the pond: the keyboard's ring hides.
        Board().m_bRingShown = 0;
    }
}

void CPlopperView::mouseDoubleClickEvent(QMouseEvent*) {
    // The second press of a double click is not a click of its own.
}

void CPlopperView::keyPressEvent(QKeyEvent* event) {
    if ((event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) != 0) {
        QWidget::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
        case Qt::Key_Left:
        case Qt::Key_Right: {
            const int nStep = event->key() == Qt::Key_Left ? -1 : 1;
            return OnGameKey(
                [nStep](CGameBoard& board, CDC* pDC) { board.SelectFrogByKey(nStep, pDC); });
        }
        case Qt::Key_Tab:
        case Qt::Key_Down:
        case Qt::Key_Backtab:
        case Qt::Key_Up: {
            const int nStep = event->key() == Qt::Key_Tab || event->key() == Qt::Key_Down ? 1 : -1;
            return OnGameKey([nStep](CGameBoard& board, CDC*) { board.MoveBugRing(nStep); });
        }
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            return OnGameKey([](CGameBoard& board, CDC* pDC) { board.FeedRingBug(pDC); });
        default:
            QWidget::keyPressEvent(event);
    }
}

bool CPlopperView::focusNextPrevChild(bool) {
    return false;
}

void CPlopperView::paintEvent(QPaintEvent* event) {
    // The last picture presented, so an uncovered window shows the pond at once.
    QPainter painter(this);
    const QImage picture = WrapSurface(m_surface);
    // Anything Qt asked for besides the frame's own box (an uncovered or resized window) is
    // painted whole, and so is everything after the backing store was made anew at a new size.
    const QSize storeSize = backingStore() != nullptr ? backingStore()->size() : QSize();
    const bool bStoreKept = storeSize == m_storeSize;
    m_storeSize = storeSize;
    const bool bFrameOnly =
        m_pFrameChanges != nullptr && bStoreKept && event->region() == QRegion(m_frameBounds);
    if (m_bBigPond) {
        // Only the changed parts are filtered: the box around them may be most of the screen.
        if (!bFrameOnly) {
            return BigPond().Paint(painter, picture, event->rect());
        }
        for (const CRect& rc : *m_pFrameChanges) {
            BigPond().Paint(painter, picture, BigPond().ToArea(ToQRect(rc)));
        }
        return;
    }
    const int k = m_surface.Scale();
    // A picture at another scale than the screen's pixels (a screen just changed) is filtered.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, k != devicePixelRatioF());
    if (bFrameOnly) {
        for (const CRect& rc : *m_pFrameChanges) {
            painter.drawImage(ToQRect(rc), picture, ToPixels(ToQRect(rc), k));
        }
        return;
    }
    for (const QRect& r : event->region()) {
        painter.drawImage(r, picture, ToPixels(r, k));
    }
}

bool CPlopperView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize) {
        FitParent();
    }
    return QWidget::eventFilter(watched, event);
}
