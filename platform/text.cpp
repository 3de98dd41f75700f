// Text and lines of CDC, drawn by QPainter straight onto the selected bitmap's pixels.
#include <QFontMetrics>
#include <QPainter>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/dc.h"
#include "platform/qtbridge.h"

namespace {

// Text and lines use the same hints, so glyph edges and line edges are smoothed alike.
QPainter::RenderHints Smooth() {
    return QPainter::Antialiasing | QPainter::TextAntialiasing;
}

int LineFlags(unsigned nFormat) {
    // Only DT_CENTER changes the horizontal placement; each line is laid out on its own at the top
    // of its box, and Qt never wraps it.
    const int horizontal = (nFormat & DT_CENTER) != 0 ? Qt::AlignHCenter : Qt::AlignLeft;
    return horizontal | Qt::AlignTop | Qt::TextSingleLine;
}

QStringList LinesOf(const std::string& text, unsigned nFormat) {
    QString all = FromWindows1252(text);
    if ((nFormat & DT_SINGLELINE) != 0) {
        // For a single line, line breaks become spaces; otherwise an empty text still gives one
        // empty line, and a trailing newline adds an extra empty line that counts in the height.
        return {all.replace(QLatin1Char('\n'), QLatin1Char(' '))};
    }
    return all.split(QLatin1Char('\n'));
}

// In floating point, so that no rectangle, however large, overflows.
QRectF BoxOf(const CRect& rc) {
    return QRectF(QPointF(rc.left, rc.top), QPointF(rc.right, rc.bottom));
}

double FirstLineTop(const QRectF& box, double lineHeight, unsigned nFormat) {
    if ((nFormat & (DT_SINGLELINE | DT_VCENTER)) == (DT_SINGLELINE | DT_VCENTER)) {
        return box.top() + std::floor((box.height() - lineHeight) / 2);
    }
    return box.top();
}

}  // namespace

int CDC::DrawText(const std::string& text, CRect* lpRect, unsigned nFormat) {
    CBitmap* pTarget = Target();
    // Without a rectangle, or on a missing or monochrome target, nothing is drawn or measured and
    // 0 comes back.
    if (lpRect == nullptr || pTarget == nullptr || pTarget->IsMonochrome()) {
        return 0;
    }
    const QStringList lines = LinesOf(text, nFormat);
    const QFont& font = QtFont(m_pFont);
    const int lineHeight = QFontMetrics(font).height();
    const QRectF box = BoxOf(*lpRect);
    // An empty rectangle skips the painting, but the height below is still returned, so a caller
    // can measure text this way.
    if (!lpRect->IsRectEmpty()) {
        QImage image = WrapPixels(*pTarget);
        QPainter painter(&image);
        painter.setRenderHints(Smooth());
        painter.setFont(font);
        painter.setClipRect(box);
        painter.setPen(ToQColor(m_crText));
        QRectF lineBox(box.left(), FirstLineTop(box, lineHeight, nFormat), box.width(), lineHeight);
        for (const QString& line : lines) {
            if (m_nBkMode == OPAQUE) {
                // The background fills only the box Qt reports for the line's text, not the whole
                // width of the rectangle.
                painter.fillRect(painter.boundingRect(lineBox, LineFlags(nFormat), line),
                                 ToQColor(m_crBk));
            }
            painter.drawText(lineBox, LineFlags(nFormat), line);
            lineBox.translate(0, lineHeight);
        }
        painter.end();
        DrawnClipped(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom);
    }
    return lineHeight * static_cast<int>(lines.size());
}

CPoint CDC::MoveTo(int x, int y) {
    // Returns the previous pen position and draws nothing.
    return std::exchange(m_ptPen, CPoint(x, y));
}

bool CDC::LineTo(int x, int y) {
    // The pen moves even when nothing can be drawn and false is returned.
    const CPoint from = std::exchange(m_ptPen, CPoint(x, y));
    if (Target() == nullptr || Target()->IsMonochrome()) {
        return false;
    }
    DrawLine(from, m_ptPen);
    return true;
}

// Pixel centres lie half a pixel in, so a line between two points covers their pixels.
void CDC::DrawLine(CPoint from, CPoint to) {
    const int width = m_pPen != nullptr ? m_pPen->Width() : 1;
    const COLORREF color = m_pPen != nullptr ? m_pPen->Color() : RGB(0, 0, 0);
    QImage image = WrapPixels(*Target());
    QPainter painter(&image);
    painter.setRenderHints(Smooth());
    painter.setPen(QPen(ToQColor(color), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawLine(QPointF(from.x + 0.5, from.y + 0.5), QPointF(to.x + 0.5, to.y + 0.5));
    painter.end();
    // Half the width plus 2 pixels covers the round caps and the antialiased fringe; in 64 bits so
    // that coordinates near the int limits cannot overflow. For example, width 3 from (10,5) to
    // (20,5) gives reach 3 and the area from (7,2) to (24,9).
    const std::int64_t reach = width / 2 + 2;
    DrawnClipped(std::int64_t{std::min(from.x, to.x)} - reach,
                 std::int64_t{std::min(from.y, to.y)} - reach,
                 std::int64_t{std::max(from.x, to.x)} + reach + 1,
                 std::int64_t{std::max(from.y, to.y)} + reach + 1);
}
