// Text and lines of CDC, drawn by QPainter straight onto the selected bitmap's pixels; texts on
// a transparent background are drawn again from a kept mask of their coverage.
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPainter>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/drawing/dc.h"
#include "platform/drawing/qtbridge.h"
#include "platform/drawing/textmask.h"

namespace {

QPainter::RenderHints Smooth() {
    return QPainter::Antialiasing | QPainter::TextAntialiasing;
}

int LineFlags(unsigned nFormat) {
    const int horizontal = (nFormat & DT_CENTER) != 0 ? Qt::AlignHCenter : Qt::AlignLeft;
    return horizontal | Qt::AlignTop | Qt::TextSingleLine;
}

QStringList LinesOf(const std::string& text, unsigned nFormat) {
    QString all = FromWindows1252(text);
    if ((nFormat & DT_SINGLELINE) != 0) {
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

// The lines in `pen` clipped to `box`, each on a `background` box of its own when there is one.
void PaintLines(QImage& image, const CTextFace& face, const QRectF& box, const QStringList& lines,
                unsigned nFormat, const QColor& pen, const QColor* background) {
    QPainter painter(&image);
    painter.setRenderHints(Smooth());
    painter.setFont(face.font);
    painter.setClipRect(box);
    painter.setPen(pen);
    QRectF lineBox(box.left(), FirstLineTop(box, face.lineHeight, nFormat), box.width(),
                   face.lineHeight);
    for (const QString& line : lines) {
        if (background != nullptr) {
            painter.fillRect(painter.boundingRect(lineBox, LineFlags(nFormat), line), *background);
        }
        painter.drawText(lineBox, LineFlags(nFormat), line);
        lineBox.translate(0, face.lineHeight);
    }
}

CTextMaskCache& Masks() {
    static CTextMaskCache masks;
    return masks;
}

// Only a text on a transparent background can be laid over what lies beneath from its mask.
// Sizes in 64 bits: a rectangle may span the whole integer range.
bool Maskable(const CRect& rc, int nBkMode) {
    const std::int64_t width = std::int64_t{rc.right} - rc.left;
    const std::int64_t height = std::int64_t{rc.bottom} - rc.top;
    return nBkMode == TRANSPARENT && width > 0 && height > 0 &&
           width * height <= CTextMaskCache::kMaxMaskPixels;
}

TextMaskKey KeyOf(const CFont* pFont, const std::string& text, const CRect& rc, unsigned nFormat) {
    TextMaskKey key;
    if (pFont != nullptr) {
        key.family = pFont->Family();
        key.bold = pFont->IsBold();
        key.pixelSize = pFont->PixelSize();
    }
    key.text = text;
    key.width = rc.Width();
    key.height = rc.Height();
    key.format = nFormat;
    return key;
}

double WidestLine(const CTextFace& face, const QStringList& lines) {
    const QFontMetricsF metrics(face.font);
    double widest = 0;
    for (const QString& line : lines) {
        widest = std::max(widest, metrics.horizontalAdvance(line));
    }
    return widest;
}

// How far before and above the rectangle's corner a line of the text may start, with a pixel
// to spare: a line wider or taller than its rectangle starts outside it when centred, and one
// that starts a whole pixel inside needs none, so a score at the pond's top edge is kept too.
CPoint OverhangOf(const CTextFace& face, const QStringList& lines, const CRect& rc,
                  unsigned nFormat) {
    const QRectF box(0, 0, rc.Width(), rc.Height());
    const double left =
        (nFormat & DT_CENTER) != 0 ? (box.width() - WidestLine(face, lines)) / 2 : 0;
    const double top = FirstLineTop(box, face.lineHeight, nFormat);
    return CPoint(static_cast<int>(std::max(0.0, std::ceil(1.0 - left))),
                  static_cast<int>(std::max(0.0, std::ceil(1.0 - top))));
}

// The smallest box around the covered pixels of the rectangle-sized `image` at (dx, dy).
void TrimToCoverage(const QImage& image, int dx, int dy, TextMask& mask) {
    std::vector<std::uint8_t> all;
    int left = mask.width, top = mask.height, right = 0, bottom = 0;
    for (int y = 0; y < mask.height; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y + dy)) + dx;
        for (int x = 0; x < mask.width; ++x) {
            all.push_back(static_cast<std::uint8_t>(qBlue(row[x])));
            if (all.back() != 0) {
                left = std::min(left, x), right = std::max(right, x + 1);
                top = std::min(top, y), bottom = std::max(bottom, y + 1);
            }
        }
    }
    const int width = std::max(0, right - left);
    for (int y = top; y < bottom; ++y) {
        const auto from = all.begin() + static_cast<std::ptrdiff_t>(y) * mask.width + left;
        mask.coverage.insert(mask.coverage.end(), from, from + width);
    }
    mask.left = left, mask.top = top, mask.width = width, mask.height = std::max(0, bottom - top);
}

// White on black gives the coverage itself in every colour channel. The text is rasterised as
// far in from the picture's corner as it overhangs, so that no line starts at a negative
// coordinate, where Qt rounds glyph positions differently.
TextMask RenderMask(const CTextFace& face, const QStringList& lines, const CRect& rc,
                    unsigned nFormat) {
    const CPoint overhang = OverhangOf(face, lines, rc, nFormat);
    QImage image(rc.Width() + overhang.x, rc.Height() + overhang.y, QImage::Format_RGB32);
    image.fill(Qt::black);
    PaintLines(image, face, QRectF(overhang.x, overhang.y, rc.Width(), rc.Height()), lines, nFormat,
               Qt::white, nullptr);
    TextMask mask;
    mask.width = rc.Width();
    mask.height = rc.Height();
    mask.overhang = overhang;
    mask.drawnHeight = face.lineHeight * static_cast<int>(lines.size());
    TrimToCoverage(image, overhang.x, overhang.y, mask);
    return mask;
}

// The font at `nScale` times its size; the stock face stays the stock face.
CFont ScaledFont(const CFont* pFont, int nScale) {
    CFont scaled;
    const int nPixels =
        pFont != nullptr && !pFont->IsNull() ? pFont->PixelSize() : CFont::kStockPixels;
    scaled.CreateSizedLike(pFont, std::min(nPixels * nScale, CFont::kMaxPixels));
    return scaled;
}

}  // namespace

// Qt draws a text the first time; the second time its mask is made, and from then on it is laid
// on from its mask. Near the top and left edges, where its glyphs could stand at negative
// coordinates, Qt draws it. At a scale above 1 the text is drawn in pixels with the font that
// many times its size; the height reported is the game's, from the font at its own size.
int CDC::DrawText(const std::string& text, CRect* lpRect, unsigned nFormat) {
    CBitmap* pTarget = Target();
    if (lpRect == nullptr || pTarget == nullptr || pTarget->IsMonochrome()) {
        return 0;
    }
    const int nHeight =
        TextFaceOf(m_pFont).lineHeight * static_cast<int>(LinesOf(text, nFormat).size());
    if (m_nScale == 1) {
        DrawTextPixels(text, *lpRect, nFormat, m_pFont);
    } else {
        const CFont font = ScaledFont(m_pFont, m_nScale);
        DrawTextPixels(text, ToPixels(*lpRect), nFormat, &font);
    }
    return nHeight;
}

void CDC::DrawTextPixels(const std::string& text, const CRect& rc, unsigned nFormat,
                         const CFont* pFont) {
    if (!Maskable(rc, m_nBkMode)) {
        return DrawTextDirect(text, rc, nFormat, pFont);
    }
    TextMaskKey key = KeyOf(pFont, text, rc, nFormat);
    const TextMask* pMask = Masks().Find(key);
    if (pMask == nullptr && Masks().SeenBefore(key)) {
        TextMask mask = RenderMask(TextFaceOf(pFont), LinesOf(text, nFormat), rc, nFormat);
        pMask = &Masks().Insert(std::move(key), std::move(mask));
    }
    if (pMask == nullptr || rc.left < pMask->overhang.x || rc.top < pMask->overhang.y) {
        return DrawTextDirect(text, rc, nFormat, pFont);
    }
    BlendTextMask(*Target(), *pMask, rc.left, rc.top, m_crText);
    DrawnClipped(rc.left, rc.top, rc.right, rc.bottom);
}

int CDC::GetTextWidth(const std::string& text) const {
    return QFontMetrics(TextFaceOf(m_pFont).font).horizontalAdvance(FromWindows1252(text));
}

void CDC::DrawTextDirect(const std::string& text, const CRect& rc, unsigned nFormat,
                         const CFont* pFont) {
    if (rc.IsRectEmpty()) {
        return;
    }
    QImage image = WrapPixels(*Target());
    const QColor background = ToQColor(m_crBk);
    PaintLines(image, TextFaceOf(pFont), BoxOf(rc), LinesOf(text, nFormat), nFormat,
               ToQColor(m_crText), m_nBkMode == OPAQUE ? &background : nullptr);
    DrawnClipped(rc.left, rc.top, rc.right, rc.bottom);
}

CPoint CDC::MoveTo(int x, int y) {
    return std::exchange(m_ptPen, CPoint(x, y));
}

bool CDC::LineTo(int x, int y) {
    const CPoint from = std::exchange(m_ptPen, CPoint(x, y));
    if (Target() == nullptr || Target()->IsMonochrome()) {
        return false;
    }
    DrawLine(from, m_ptPen);
    return true;
}

// Pixel centres lie half a pixel in, so a line between two points covers their pixels; at a
// scale, the centres of the squares the points stand for.
void CDC::DrawLine(CPoint from, CPoint to) {
    const std::int64_t width = Scaled(m_pPen != nullptr ? m_pPen->Width() : 1);
    const COLORREF color = m_pPen != nullptr ? m_pPen->Color() : RGB(0, 0, 0);
    const double half = m_nScale / 2.0;
    const auto centre = [this, half](CPoint pt) {
        return QPointF(static_cast<double>(Scaled(pt.x)) + half,
                       static_cast<double>(Scaled(pt.y)) + half);
    };
    QImage image = WrapPixels(*Target());
    QPainter painter(&image);
    painter.setRenderHints(Smooth());
    painter.setPen(QPen(ToQColor(color), static_cast<double>(width), Qt::SolidLine, Qt::RoundCap,
                        Qt::RoundJoin));
    painter.drawLine(centre(from), centre(to));
    painter.end();
    const std::int64_t reach = width / 2 + 2;
    DrawnClipped(Scaled(std::min(from.x, to.x)) - reach, Scaled(std::min(from.y, to.y)) - reach,
                 Scaled(std::max(from.x, to.x)) + m_nScale + reach,
                 Scaled(std::max(from.y, to.y)) + m_nScale + reach);
}
