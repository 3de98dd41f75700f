/*
 * Draws the progress report with a QPainter into any rectangle, and writes it as a PDF page.
 * DrawProgressReport derives one type size from the width and passes a shrinking rectangle through
 * the section drawers. Each drawer draws at the rectangle's top and moves the top down past what
 * it used, so sections stack in call order. WriteProgressPdf only sets up a PDF device and hands
 * its whole painted area to DrawProgressReport.
 */
#include "app/progress/progressreport.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QPainter>
#include <QPdfWriter>

#include "platform/drawing/qtbridge.h"

namespace {

// Names of the equation kinds, in the order of the kind index used for byKind. QT_TRANSLATE_NOOP
// only marks them for translation; DrawKinds translates them when drawing.
const char* const kKindNames[kEquationKinds] = {
    QT_TRANSLATE_NOOP("ProgressReport", "Adding (+)"),
    QT_TRANSLATE_NOOP("ProgressReport", "Taking away (-)"),
    QT_TRANSLATE_NOOP("ProgressReport", "Times (x)"),
    QT_TRANSLATE_NOOP("ProgressReport", "Sharing (\u00F7)"),
    QT_TRANSLATE_NOOP("ProgressReport", "Distance |...|"),
    QT_TRANSLATE_NOOP("ProgressReport", "Three terms"),
};

const QColor kInk(30, 40, 60);
const QColor kBar(60, 150, 80);
const QColor kGrid(200, 205, 215);

// Draws a line of text at the top of rc in the font's size, and takes its height off rc.
void Line(QPainter& p, QRectF& rc, const QString& text, double fSize, bool bBold = false) {
    QFont font = p.font();
    font.setPixelSize(std::max(1, static_cast<int>(fSize)));
    font.setBold(bBold);
    p.setFont(font);
    // Measures the wrapped text within rc before drawing, so the top can move past every line the
    // text wrapped to, plus a gap of 30 percent of the size.
    const QRectF used = p.boundingRect(rc, Qt::AlignLeft | Qt::TextWordWrap, text);
    p.drawText(rc, Qt::AlignLeft | Qt::TextWordWrap, text);
    rc.setTop(used.bottom() + fSize * 0.3);
}

QString PercentText(const Tally& tally) {
    return tally.IsEmpty() ? QCoreApplication::translate("ProgressReport", "not played yet")
                           : QCoreApplication::translate("ProgressReport",
                                                         "%1% right (%2 bugs, %3 wrong clicks)")
                                 .arg(tally.Percent())
                                 .arg(tally.nRight)
                                 .arg(tally.nWrong);
}

void DrawKinds(QPainter& p, QRectF& rc, const ProgressFigures& f, double fSize) {
    Line(p, rc, QCoreApplication::translate("ProgressReport", "Accuracy by kind of equation"),
         fSize * 1.2, true);
    for (std::size_t i = 0; i < kEquationKinds; ++i) {
        Line(p, rc,
             QCoreApplication::translate("ProgressReport", kKindNames[i]) + ": " +
                 PercentText(f.byKind[i]),
             fSize);
    }
}

void DrawBar(QPainter& p, const QRectF& plot, std::size_t i, std::size_t n, const Tally& t,
             double fSize) {
    // Each game gets an equal slot, and its bar takes the middle 60 percent. With a plot 600 wide
    // and 10 games, a slot is 60, and bar 0 starts 12 in and is 36 wide. An empty tally has
    // Percent 0, so no bar shows and its label reads '-'.
    const double fSlot = plot.width() / static_cast<double>(n);
    const double fHeight = plot.height() * t.Percent() / 100.0;
    const QRectF bar(plot.left() + fSlot * (static_cast<double>(i) + 0.2), plot.bottom() - fHeight,
                     fSlot * 0.6, fHeight);
    p.fillRect(bar, kBar);
    const QRectF label(bar.left() - fSlot * 0.2, bar.top() - fSize * 1.4, fSlot, fSize * 1.3);
    p.drawText(label, Qt::AlignCenter, t.IsEmpty() ? "-" : QString("%1%").arg(t.Percent()));
    const QRectF game(label.left(), plot.bottom() + fSize * 0.2, fSlot, fSize * 1.3);
    // Games are numbered from 1 under their slots, the oldest first.
    p.drawText(game, Qt::AlignCenter, QString::number(i + 1));
}

// Bars from 0 to 100 percent over faint lines at every quarter.
void DrawChart(QPainter& p, QRectF& rc, const ProgressFigures& f, double fSize) {
    Line(p, rc,
         QCoreApplication::translate("ProgressReport",
                                     "Accuracy in the last games (1 is the oldest)"),
         fSize * 1.2, true);
    // The chart takes 45 percent of the height left, but no more than 40 percent of the width, so
    // it keeps its shape on a tall page.
    const double fHeight = std::min(rc.height() * 0.45, rc.width() * 0.4);
    // Three sizes on the left hold the percent labels and one size stays free on the right. The
    // 1.5 sizes above the plot and 1.5 below it leave room for the bar labels and the game
    // numbers.
    const QRectF plot(rc.left() + fSize * 3, rc.top() + fSize * 1.5, rc.width() - fSize * 4,
                      fHeight - fSize * 3);
    QFont font = p.font();
    font.setBold(false);
    font.setPixelSize(std::max(1, static_cast<int>(fSize * 0.9)));
    p.setFont(font);
    for (int nPercent = 0; nPercent <= 100; nPercent += 25) {
        const double y = plot.bottom() - plot.height() * nPercent / 100.0;
        p.setPen(kGrid);
        p.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        p.setPen(kInk);
        p.drawText(QRectF(rc.left(), y - fSize, fSize * 2.8, fSize * 2),
                   Qt::AlignRight | Qt::AlignVCenter, QString("%1%").arg(nPercent));
    }
    for (std::size_t i = 0; i < f.lastGames.size(); ++i) {
        DrawBar(p, plot, i, f.lastGames.size(), f.lastGames[i].tally, fSize);
    }
    // Moves the top past the chart's full height plus one size, whatever the number of games.
    rc.setTop(rc.top() + fHeight + fSize);
}

void DrawMissed(QPainter& p, QRectF& rc, const ProgressFigures& f, double fSize) {
    Line(p, rc, QCoreApplication::translate("ProgressReport", "Equations most often missed"),
         fSize * 1.2, true);
    if (f.mostMissed.empty()) {
        Line(p, rc, QCoreApplication::translate("ProgressReport", "None. Well done!"), fSize);
    }
    for (const MissedEquation& m : f.mostMissed) {
        // The equation's bytes are read as Windows-1252 for display.
        QString text = FromWindows1252(m.strEquation);
        if (m.cVariable != '\0') {
            text += QCoreApplication::translate("ProgressReport", " (a was %1)")
                        .arg(QChar(m.cVariable));
        }
        Line(p, rc,
             m.nTimes == 1 ? QCoreApplication::translate("ProgressReport", "%1: once").arg(text)
                           : QCoreApplication::translate("ProgressReport", "%1: %2 times")
                                 .arg(text)
                                 .arg(m.nTimes),
             fSize);
    }
}

}  // namespace

void DrawProgressReport(QPainter& p, const QRectF& rcAll, const QString& strPlayer,
                        const ProgressFigures& f) {
    // The type size is a 45th of the width, never under 6: a rectangle 2250 wide gives 50.
    const double fSize = std::max(6.0, rcAll.width() / 45.0);
    QRectF rc = rcAll;
    p.setPen(kInk);
    Line(p, rc,
         strPlayer.isEmpty()
             ? QCoreApplication::translate("ProgressReport", "Progress")
             : QCoreApplication::translate("ProgressReport", "Progress of %1").arg(strPlayer),
         fSize * 1.6, true);
    Line(p, rc,
         QCoreApplication::translate(
             "ProgressReport",
             "Games played: %1    Levels finished: %2    Highest level reached: %3")
             .arg(f.nGames)
             .arg(f.nLevels)
             .arg(f.nHighestLevel),
         fSize);
    rc.setTop(rc.top() + fSize * 0.5);
    DrawChart(p, rc, f, fSize);
    DrawKinds(p, rc, f, fSize);
    rc.setTop(rc.top() + fSize * 0.5);
    DrawMissed(p, rc, f, fSize);
}

bool WriteProgressPdf(const QString& path, const QString& strPlayer, const ProgressFigures& figures,
                      const QPageSize& pageSize) {
    // Opening the file first lets a path that cannot be created return false before any PDF writer
    // is made.
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    QPdfWriter writer(&file);
    writer.setPageSize(pageSize);
    writer.setPageMargins(QMarginsF(18, 18, 18, 18), QPageLayout::Millimeter);
    writer.setResolution(300);
    writer.setTitle(QCoreApplication::translate("ProgressReport", "Progress"));
    QPainter painter;
    if (!painter.begin(&writer)) {
        return false;
    }
    // At 300 dots per inch, the writer's width and height are the page inside the 18 mm margins,
    // in device dots, so the report fills the printable area.
    DrawProgressReport(painter, QRectF(0, 0, writer.width(), writer.height()), strPlayer, figures);
    // A write error on the file is reported even when the painter ends without one.
    return painter.end() && file.error() == QFileDevice::NoError;
}

QPageSize LocalPaper() {
    const QLocale::Territory t = QLocale().territory();
    // Only these four territories get Letter; any other gets A4.
    const bool bLetter = t == QLocale::UnitedStates || t == QLocale::Canada ||
                         t == QLocale::Mexico || t == QLocale::Philippines;
    return QPageSize(bLetter ? QPageSize::Letter : QPageSize::A4);
}
