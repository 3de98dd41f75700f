/*
 * Draws straight into a System V shared memory segment that the X server has attached too, and
 * sends rectangles of it to the window with MIT-SHM put-image requests. Create checks that the
 * connection, the extension and the window's visual match the canvas's RGB32 layout, and then
 * Resize attaches a segment of the widget's size and wraps it in a QImage. After each Show a
 * GetInputFocus request is queued as a fence. Canvas waits for its reply only when the area about
 * to be drawn overlaps what the server may still be reading. Resize and the destructor always wait
 * before the memory goes.
 */
#include "app/view/shmpresenter.h"

#include <sys/ipc.h>
#include <sys/shm.h>
#include <xcb/shm.h>
#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWidget>
#include <cstdlib>

namespace {

// xcb replies are allocated with malloc, so their owner releases them with std::free when it goes
// out of scope.
template <typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

template <typename T>
Reply<T> Owned(T* pReply) {
    return Reply<T>(pReply, &std::free);
}

// Looks at every visual of every depth of every screen for id, and returns null when the setup
// lists none with it.
const xcb_visualtype_t* FindVisual(const xcb_setup_t* pSetup, xcb_visualid_t id) {
    for (auto screen = xcb_setup_roots_iterator(pSetup); screen.rem != 0;
         xcb_screen_next(&screen)) {
        for (auto depth = xcb_screen_allowed_depths_iterator(screen.data); depth.rem != 0;
             xcb_depth_next(&depth)) {
            for (auto visual = xcb_depth_visuals_iterator(depth.data); visual.rem != 0;
                 xcb_visualtype_next(&visual)) {
                if (visual.data->visual_id == id) {
                    return visual.data;
                }
            }
        }
    }
    return nullptr;
}

// Gives the bits per pixel of the server's pixmap format for this depth, or 0 when no format lists
// the depth, which TakesOurPixels then rejects.
int BitsPerPixel(const xcb_setup_t* pSetup, uint8_t depth) {
    for (auto format = xcb_setup_pixmap_formats_iterator(pSetup); format.rem != 0;
         xcb_format_next(&format)) {
        if (format.data->depth == depth) {
            return format.data->bits_per_pixel;
        }
    }
    return 0;
}

// Whether the window takes our 0x00RRGGBB pixels, four bytes each, as they lie in memory.
bool TakesOurPixels(xcb_connection_t* pConnection, xcb_window_t window, uint8_t depth) {
    // A null reply means the window's visual cannot be checked, so shared memory is not used.
    const auto attributes = Owned(xcb_get_window_attributes_reply(
        pConnection, xcb_get_window_attributes(pConnection, window), nullptr));
    if (attributes == nullptr) {
        return false;
    }
    const xcb_setup_t* pSetup = xcb_get_setup(pConnection);
    const xcb_visualtype_t* pVisual = FindVisual(pSetup, attributes->visual);
    const bool bLittleEndian = QSysInfo::ByteOrder == QSysInfo::LittleEndian;
    // All of these must hold for a Format_RGB32 image's bytes to be sent unchanged: a true-colour
    // visual with red, green and blue in the low three bytes, depth 24 stored in 32 bits, and
    // image bytes read by the server in this machine's order, LSB-first on a little-endian host.
    return pVisual != nullptr && pVisual->_class == XCB_VISUAL_CLASS_TRUE_COLOR &&
           pVisual->red_mask == 0xff0000 && pVisual->green_mask == 0xff00 &&
           pVisual->blue_mask == 0xff && depth == 24 && BitsPerPixel(pSetup, depth) == 32 &&
           (pSetup->image_byte_order == XCB_IMAGE_ORDER_LSB_FIRST) == bLittleEndian;
}

}  // namespace

// A block of shared memory the X server has attached too; it is freed once both let go.
struct CShmPresenter::Segment {
    xcb_connection_t* pConnection = nullptr;
    xcb_shm_seg_t seg = 0;
    void* pAddress = nullptr;

    // The id was marked for removal in Attach, so the memory goes only after both the server and
    // this process detach.
    ~Segment() {
        xcb_shm_detach(pConnection, seg);
        shmdt(pAddress);
    }

    static std::unique_ptr<Segment> Attach(xcb_connection_t* pConnection, size_t bytes) {
        // Creates a private segment that only this user can read and write; bytes is width times
        // height times four.
        const int id = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
        if (id == -1) {
            return nullptr;
        }
        void* pAddress = shmat(id, nullptr, 0);
        const xcb_shm_seg_t seg = xcb_generate_id(pConnection);
        bool bAttached = false;
        // shmat reports failure as (void*)-1 rather than null. The checked attach waits for the
        // server's answer, so a server that cannot attach is caught here rather than at the first
        // put-image.
        if (pAddress != reinterpret_cast<void*>(-1)) {
            bAttached =
                Owned(xcb_request_check(
                    pConnection, xcb_shm_attach_checked(pConnection, seg, id, 0))) == nullptr;
            if (!bAttached) {
                shmdt(pAddress);
            }
        }
        // Marked for removal at once: the memory lasts while attached, and no more.
        shmctl(id, IPC_RMID, nullptr);
        if (!bAttached) {
            return nullptr;
        }
        auto pSegment = std::make_unique<Segment>();
        pSegment->pConnection = pConnection;
        pSegment->seg = seg;
        pSegment->pAddress = pAddress;
        return pSegment;
    }
};

std::unique_ptr<CShmPresenter> CShmPresenter::Create(QWidget& widget) {
    // The X11 native interface is null on other platforms, which leaves no connection.
    auto* pX11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* pConnection = pX11 != nullptr ? pX11->connection() : nullptr;
    // Qt scales the pictures of a window with more device pixels than its own; this sends them
    // pixel for pixel.
    if (pConnection == nullptr || widget.devicePixelRatioF() != 1.0) {
        return nullptr;
    }
    const xcb_query_extension_reply_t* pShm = xcb_get_extension_data(pConnection, &xcb_shm_id);
    // present is zero when the server lacks the shared memory extension.
    if (pShm == nullptr || pShm->present == 0) {
        return nullptr;
    }
    // winId makes the widget a native window if it was not one already; the window's depth decides
    // the pixel format.
    const auto window = static_cast<xcb_window_t>(widget.winId());
    const auto geometry =
        Owned(xcb_get_geometry_reply(pConnection, xcb_get_geometry(pConnection, window), nullptr));
    if (geometry == nullptr || !TakesOurPixels(pConnection, window, geometry->depth)) {
        return nullptr;
    }
    std::unique_ptr<CShmPresenter> pPresenter(
        new CShmPresenter(pConnection, window, geometry->depth));
    // When no first segment can be had, Create returns null rather than a presenter with no
    // canvas.
    if (!pPresenter->Resize(widget.size())) {
        return nullptr;
    }
    return pPresenter;
}

CShmPresenter::CShmPresenter(xcb_connection_t* pConnection, uint32_t window, uint8_t depth)
    : m_pConnection(pConnection), m_window(window), m_depth(depth) {
    // Graphics exposures are off, so drawing through this GC brings no GraphicsExpose or NoExpose
    // events.
    m_gc = xcb_generate_id(m_pConnection);
    const uint32_t noExposures = 0;
    xcb_create_gc(m_pConnection, m_gc, m_window, XCB_GC_GRAPHICS_EXPOSURES, &noExposures);
}

// The server must finish reading before the canvas, which points into the segment, is dropped and
// the segment detached.
CShmPresenter::~CShmPresenter() {
    WaitForServer();
    m_canvas = QImage();
    m_pSegment.reset();
    xcb_free_gc(m_pConnection, m_gc);
    xcb_flush(m_pConnection);
}

// A new size costs a new segment; a 640 by 422 canvas takes 1,080,320 bytes. The wait happens only
// while the last fence is unanswered and area overlaps what was sent since, so drawing elsewhere
// goes ahead at once.
QImage* CShmPresenter::Canvas(QSize size, const QRect& area) {
    if (size != m_canvas.size() && !Resize(size)) {
        return nullptr;
    }
    if (m_bFenceSent && m_reading.intersects(area)) {
        WaitForServer();
    }
    return &m_canvas;
}

void CShmPresenter::Show(const std::vector<QRect>& rects) {
    if (m_pSegment == nullptr) {
        return;
    }
    // Each request names the whole canvas as the source image and copies r to the same place in
    // the window; coordinates are cast to X's 16-bit fields.
    const auto width = static_cast<uint16_t>(m_canvas.width());
    const auto height = static_cast<uint16_t>(m_canvas.height());
    for (const QRect& rect : rects) {
        const QRect r = rect & m_canvas.rect();
        if (r.isEmpty()) {
            continue;
        }
        const auto x = static_cast<int16_t>(r.x());
        const auto y = static_cast<int16_t>(r.y());
        xcb_shm_put_image(m_pConnection, m_window, m_gc, width, height, x, y,
                          static_cast<uint16_t>(r.width()), static_cast<uint16_t>(r.height()), x, y,
                          m_depth, XCB_IMAGE_FORMAT_Z_PIXMAP, 0, m_pSegment->seg, 0);
        // m_reading grows to the bounding box of every rectangle sent since the last wait, so
        // Canvas may also wait for pixels that lie between them.
        m_reading |= r;
    }
    // The answer to a request behind the pictures says the server has read them.
    if (m_bFenceSent) {
        // Only one fence is tracked. The older one's reply is dropped, because requests are
        // answered in order and the newer fence covers everything sent before it.
        xcb_discard_reply(m_pConnection, m_fence);
    }
    // GetInputFocus always has a reply, so its sequence number serves as the fence.
    m_fence = xcb_get_input_focus(m_pConnection).sequence;
    m_bFenceSent = true;
    // Flushing sends the pictures now, not when the output buffer fills.
    xcb_flush(m_pConnection);
}

bool CShmPresenter::Resize(QSize size) {
    // The server may still be reading the old segment, so those reads are awaited before it goes.
    WaitForServer();
    m_canvas = QImage();
    m_pSegment.reset();
    // An empty size leaves no segment, so Show does nothing until a later Canvas call resizes.
    if (size.isEmpty()) {
        return false;
    }
    m_pSegment =
        Segment::Attach(m_pConnection, static_cast<size_t>(size.width()) * size.height() * 4);
    if (m_pSegment == nullptr) {
        return false;
    }
    // The QImage borrows the segment's memory with a stride of width times four, the 32-bit pixels
    // TakesOurPixels checked.
    m_canvas = QImage(static_cast<uchar*>(m_pSegment->pAddress), size.width(), size.height(),
                      static_cast<qsizetype>(size.width()) * 4, QImage::Format_RGB32);
    return true;
}

void CShmPresenter::WaitForServer() {
    if (!m_bFenceSent) {
        return;
    }
    // Blocks until the fence's reply arrives; its arrival is what counts, so the reply is only
    // freed. After that nothing is being read.
    free(xcb_get_input_focus_reply(m_pConnection, xcb_get_input_focus_cookie_t{m_fence}, nullptr));
    m_bFenceSent = false;
    m_reading = QRect();
}
