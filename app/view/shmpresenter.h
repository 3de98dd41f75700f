#pragma once

#include <QImage>
#include <QRect>
#include <QSize>
#include <cstdint>
#include <memory>
#include <vector>

class QWidget;
struct xcb_connection_t;

// Shows a widget's pixels in its own X window from shared memory, past Qt's backing store.
// Qt's store waits for the X server before it paints over anything it sent before, one round
// trip a frame; here every picture sent is followed by a fence the server answers on its own
// time, and a picture waits only where the canvas is still being read and no answer has come.
class CShmPresenter {
public:
    // None unless the program runs on X11 with shared memory and a 24-bit true-colour window
    // with 32-bit pixels in this machine's byte order, unscaled; the widget becomes a native
    // window.
    static std::unique_ptr<CShmPresenter> Create(QWidget& widget);
    ~CShmPresenter();
    CShmPresenter(const CShmPresenter&) = delete;
    CShmPresenter& operator=(const CShmPresenter&) = delete;

    // The widget's pixels, of its size, ready to be drawn on inside `area`. Null when the
    // shared memory for that size cannot be had.
    QImage* Canvas(QSize size, const QRect& area);
    // Sends these rectangles of the canvas to the window.
    void Show(const std::vector<QRect>& rects);

private:
    struct Segment;

    CShmPresenter(xcb_connection_t* pConnection, uint32_t window, uint8_t depth);
    bool Resize(QSize size);
    void WaitForServer();

    xcb_connection_t* m_pConnection;
    uint32_t m_window;
    uint8_t m_depth;
    uint32_t m_gc = 0;
    std::unique_ptr<Segment> m_pSegment;
    QImage m_canvas;
    // Where the server may still be reading the canvas, until the fence's answer is taken.
    QRect m_reading;
    bool m_bFenceSent = false;
    unsigned int m_fence = 0;
};
