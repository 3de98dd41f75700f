/*
 * Shows a player's progress report in a dialog and exports it. When CProgressDlg says progress is
 * kept, a CReportView paints the figures that FiguresOf computes from the dialog's level rows.
 * Export then writes those same rows as CSV, and a PDF drawn from the same figures. Without kept
 * progress the dialog holds only a short explanation. The form keeps a const reference to the
 * CProgressDlg, which must outlive it.
 */
#include "app/shell/forms/progressform.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/progress/progresscsv.h"
#include "app/progress/progressdlg.h"
#include "app/progress/progressreport.h"

namespace {

// The report on white paper, redrawn at any size.
class CReportView : public QWidget {
public:
    CReportView(const QString& strPlayer, ProgressFigures figures)
        : m_strPlayer(strPlayer), m_figures(std::move(figures)) {
        setMinimumSize(560, 640);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillRect(rect(), Qt::white);
        // A 16-pixel margin on every side; the report draws into what remains, so a 560 by 640
        // view gives a 528 by 608 rectangle.
        DrawProgressReport(painter, QRectF(rect()).adjusted(16, 16, -16, -16), m_strPlayer,
                           m_figures);
    }

private:
    QString m_strPlayer;
    ProgressFigures m_figures;
};

bool WriteCsv(const QString& path, const LevelRows& rows) {
    QFile file(path);
    const std::string csv = ProgressCsv(rows);
    // Fails when the file cannot be opened, when fewer bytes than the CSV's length are written, or
    // when the flush fails; && stops at the first failure.
    return file.open(QIODevice::WriteOnly) &&
           file.write(csv.data(), static_cast<qint64>(csv.size())) ==
               static_cast<qint64>(csv.size()) &&
           file.flush();
}

}  // namespace

CProgressForm::CProgressForm(QWidget* pParent, const CProgressDlg& dlg)
    : CFormDialog(pParent, tr("Progress"), dlg.m_bKept ? QSize(420, 440) : QSize(300, 80)),
      m_dlg(dlg) {
    if (!dlg.m_bKept) {
        auto* pHow = new QLabel(
            tr("No progress is kept for this game yet. Choose a player (Extras, Player...) "
               "and every level that player finishes is kept, to look back at here."));
        pHow->setWordWrap(true);
        Controls()->addWidget(pHow);
    } else {
        auto* pView = new CReportView(dlg.m_strPlayer, FiguresOf(dlg.m_levels));
        pView->setObjectName(ControlName(kReportId));
        Controls()->addWidget(pView, 1);
    }
    AddButton(tr("OK"), IDOK)->setFocus();
    if (dlg.m_bKept) {
        QPushButton* pExport = AddButton(tr("&Export..."), kExportId);
        connect(pExport, &QPushButton::clicked, this, [this] { Export(); });
    }
}

void CProgressForm::Export() {
    QString csv = QFileDialog::getSaveFileName(this, tr("Export Progress"), "progress.csv",
                                               tr("CSV files (*.csv)"));
    if (csv.isEmpty()) {
        return;
    }
    // The PDF takes the CSV's name with its own ending, so the two never share a file.
    if (QFileInfo(csv).suffix().compare("csv", Qt::CaseInsensitive) != 0) {
        csv += ".csv";
    }
    const QFileInfo info(csv);
    // completeBaseName drops only the last suffix, so "my.progress.csv" gives "my.progress.pdf" in
    // the same folder.
    const QString pdf = info.dir().filePath(info.completeBaseName() + ".pdf");
    // Both files are attempted even when the CSV fails, so one of them may be written while the
    // other is not.
    const bool bCsv = WriteCsv(csv, m_dlg.m_levels);
    const bool bPdf =
        WriteProgressPdf(pdf, m_dlg.m_strPlayer, FiguresOf(m_dlg.m_levels), LocalPaper());
    if (bCsv && bPdf) {
        QMessageBox::information(this, tr("Export Progress"), tr("Written:\n%1\n%2").arg(csv, pdf));
    } else {
        QMessageBox::warning(this, tr("Export Progress"),
                             tr("Could not write %1.").arg(bCsv ? pdf : csv));
    }
}
