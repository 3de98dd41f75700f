/*
 * Turns face names and point sizes into CFont descriptions (family, bold, pixel size), and builds
 * from them the Qt fonts and text faces that drawing uses. CreatePointFont and CreateSizedLike
 * only fill in the description. TextFaceOf makes the Qt font later: it returns the stock face for
 * a null font, and otherwise builds each family, weight and size once and keeps it in a cache. An
 * empty family stands for the stock face throughout.
 */
#include "platform/drawing/font.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <map>
#include <tuple>
#include <utility>

#include "platform/drawing/qtbridge.h"

namespace {

constexpr std::string_view kBoldSuffix = " bold";

// Lowercases through unsigned char, which keeps tolower defined for bytes above 127, and trims
// spaces at both ends; a name made only of spaces becomes empty.
std::string Normalised(const char* face) {
    std::string name(face);
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const auto first = name.find_first_not_of(' ');
    const auto last = name.find_last_not_of(' ');
    return first == std::string::npos ? std::string() : name.substr(first, last - first + 1);
}

// 96 dots per inch, rounded: 190 tenths of a point give 25 pixels.
std::int64_t PixelsForTenths(int nPointSize) {
    // Adding 360, half of 720, rounds to nearest: 120 tenths give 11880 / 720 = 16 pixels.
    // Negative sizes come out at 0 or below, which CreatePointFont refuses.
    return (static_cast<std::int64_t>(nPointSize) * 96 + 360) / 720;
}

// The metric twins first, so the labels keep the widths they were laid out for.
QString ResolveFamily(const std::string& family) {
    // Only the normalised name "palatino" is replaced. The candidates are tried in order and the
    // first installed one is used; if none is installed, "Palatino" is left to Qt's own matching.
    if (family != "palatino") {
        return QString::fromStdString(family);
    }
    for (const char* candidate :
         {"P052", "TeX Gyre Pagella", "URW Palladio L", "Palatino Linotype", "Book Antiqua"}) {
        if (QFontDatabase::hasFamily(QString::fromLatin1(candidate))) {
            return QString::fromLatin1(candidate);
        }
    }
    return QStringLiteral("Palatino");
}

QFont StockFont(int nPixelSize = CFont::kStockPixels) {
    QFont qfont(QStringLiteral("sans-serif"));
    qfont.setStyleHint(QFont::SansSerif);
    qfont.setPixelSize(nPixelSize);
    qfont.setBold(true);
    return qfont;
}

QFont MakeQtFont(const CFont& font) {
    if (font.Family().empty()) {
        // An empty family means the stock sans-serif at this font's size; CreateSizedLike makes
        // such fonts bold.
        return StockFont(font.PixelSize());
    }
    QFont qfont(ResolveFamily(font.Family()));
    qfont.setStyleHint(QFont::Serif);
    qfont.setPixelSize(font.PixelSize());
    qfont.setBold(font.IsBold());
    return qfont;
}

CTextFace MakeFace(const QFont& font) {
    return CTextFace{font, QFontMetrics(font).height()};
}

}  // namespace

bool CFont::CreatePointFont(int nPointSize, const char* lpszFaceName, CDC*) {
    // Cleared first so that any failure below leaves a null font.
    DeleteObject();
    const std::int64_t pixels = PixelsForTenths(nPointSize);
    std::string name = lpszFaceName == nullptr ? std::string() : Normalised(lpszFaceName);
    if (name.empty() || pixels < 1 || pixels > kMaxPixels) {
        return false;
    }
    // Only one " bold" is stripped, and only when a face name remains before it.
    if (name.size() > kBoldSuffix.size() && name.ends_with(kBoldSuffix)) {
        m_bBold = true;
        name.resize(name.size() - kBoldSuffix.size());
    }
    m_strFamily = name;
    m_nPixelSize = static_cast<int>(pixels);
    return true;
}

bool CFont::CreateSizedLike(const CFont* pFont, int nPixelSize) {
    // Everything is read from pFont before DeleteObject runs, so pFont may be this very font.
    const bool bStock = pFont == nullptr || pFont->IsNull();
    std::string family = bStock ? std::string() : pFont->m_strFamily;
    // A font based on the stock face is bold, like the stock face itself.
    const bool bBold = bStock || pFont->m_bBold;
    DeleteObject();
    if (nPixelSize < 1 || nPixelSize > kMaxPixels) {
        return false;
    }
    m_strFamily = std::move(family);
    m_bBold = bBold;
    m_nPixelSize = nPixelSize;
    return true;
}

void CFont::DeleteObject() {
    m_strFamily.clear();
    m_bBold = false;
    m_nPixelSize = 0;
}

CPen::CPen(int nPenStyle, int nWidth, COLORREF crColor) {
    CreatePen(nPenStyle, nWidth, crColor);
}

bool CPen::CreatePen(int /*nPenStyle*/, int nWidth, COLORREF crColor) {
    m_nWidth = std::max(nWidth, 1);
    m_crColor = crColor;
    return true;
}

const CTextFace& TextFaceOf(const CFont* pFont) {
    // Built on the first call and kept for the rest of the program.
    static const CTextFace stock = MakeFace(StockFont());
    if (pFont == nullptr || pFont->IsNull()) {
        return stock;
    }
    // A handful of faces serve the whole game; about thirty labels a frame look one up.
    static std::map<std::tuple<std::string, bool, int>, CTextFace> cache;
    const auto key = std::make_tuple(pFont->Family(), pFont->IsBold(), pFont->PixelSize());
    auto it = cache.find(key);
    if (it == cache.end()) {
        it = cache.emplace(key, MakeFace(MakeQtFont(*pFont))).first;
    }
    // Entries are never erased, and std::map does not move elements on insertion, so the returned
    // reference stays valid.
    return it->second;
}
