/*
 * Builds the About dialog over a pond picture. Each text and picture is a QLabel child placed by a
 * rectangle in dialog units, which DluRect converts to pixels. The constructor adds the OK button,
 * the window icon when there is one and the title, then the figure panels and the maker's lines.
 * Text labels carry a semi-transparent white panel style so they stay readable over the pond,
 * which paintEvent stretches across the whole dialog beneath them.
 */
#include "app/shell/forms/aboutform.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "app/shell/forms/picture.h"
#include "platform/services/dialog.h"
#include "platform/services/resourceids.h"

namespace {

// Each id is the first member of its picture pair from the resource ids.
constexpr int kPondId = kPondPicture.first;
constexpr int kFrogId = kDiduPictures.first;
constexpr int kBugId = kButterflyPictures.first;
constexpr int kTadpoleId = kTadpolePictures.first;
constexpr int kScoreBallId = kBonusBallPicture.first;
constexpr int kIconSizeDlu = 20;

const char* const kPanelStyle =
    "QLabel { background: rgba(255, 255, 255, 215); border-radius: 6px; padding: 4px; "
    "color: #102a10; }";

QRect DluRect(QRect dlu) {
    // Converts the corner as a size, since ToPixels takes sizes, then reads its width and height
    // back as x and y.
    const QSize topLeft = CFormDialog::ToPixels({dlu.x(), dlu.y()});
    return {QPoint(topLeft.width(), topLeft.height()), CFormDialog::ToPixels(dlu.size())};
}

}  // namespace

CAboutForm::CAboutForm(QWidget* pParent)
    : CFormDialog(pParent, QCoreApplication::translate("About", "About this program"), {427, 263}),
      m_pond(OpaquePicture(kPondId)) {
    // OK gets the focus, so the keyboard acts on it first.
    AddButton(QCoreApplication::translate("Dialogs", "OK"), IDOK)->setFocus();
    const QIcon icon = QApplication::windowIcon();
    // A missing window icon leaves the top-left corner empty, rather than drawing a null pixmap.
    if (!icon.isNull()) {
        AddPicture(icon.pixmap(ToPixels({kIconSizeDlu, kIconSizeDlu})),
                   {7, 7, kIconSizeDlu, kIconSizeDlu});
    }
    QLabel* pTitle = AddText("Munchy Didu Algebra I", {34, 5, 180, 24});
    QFont titleFont = DialogFont();
    // Only the title is given a 13-point bold font.
    titleFont.setPointSize(13);
    titleFont.setBold(true);
    pTitle->setFont(titleFont);
    AddFigures();
    AddMaker();
}

void CAboutForm::AddFigures() {
    AddPicture(Picture(kFrogId, Qt::white), {8, 36, 40, 40});
    AddText(QCoreApplication::translate("About",
                                        "Didu:\nClick on a  frog to make it Munchy, then click "
                                        "again on a bug to help the frog to eat the bug."),
            {52, 36, 150, 46});
    // The bug is scaled to 46 dialog units wide, keeping its aspect, while the tadpole below is
    // forced to exactly 30 by 12.
    AddPicture(Picture(kBugId, Qt::white)
                   .scaledToWidth(ToPixels({46, 0}).width(), Qt::SmoothTransformation),
               {4, 92, 46, 34});
    AddText(QCoreApplication::translate(
                "About",
                "Bug:\nHelp your frogs eat the right bugs by matching equations on the bugs to "
                "the corresponding solutions on the frogs. \n\nNOTE: First use your Noggin to "
                "figure out the value of the variable 'a' in the equations on the bugs... then "
                "eat them!"),
            {52, 88, 150, 92});
    AddPicture(Picture(kTadpoleId, Qt::black).scaled(ToPixels({30, 12})), {214, 44, 30, 12});
    AddText(QCoreApplication::translate("About",
                                        "Tadpole:\nThe more bugs your frog family eats, the "
                                        "more your tadpoles will turn into new frogs."),
            {250, 36, 170, 46});
    AddPicture(Picture(kScoreBallId, Qt::white), {212, 92, 43, 40});
    AddText(QCoreApplication::translate("About",
                                        "Score Ball:\nYour score and Time Bonus are shown on "
                                        "floating score balls during the game."),
            {260, 92, 160, 46});
    AddText(QCoreApplication::translate(
                "About",
                "Stuck? Learning Help in the Extras menu shows what a wrong bug really equals."),
            {214, 144, 206, 30});
    AddText(QCoreApplication::translate("About", "SET YOUR DISPLAY TO MORE THAN 256 COLORS!"),
            {100, 190, 227, 14})
        ->setAlignment(Qt::AlignCenter);
}

void CAboutForm::AddMaker() {
    AddText(
        QCoreApplication::translate(
            "About", "Munchy Didu Games\nThe Old Boathouse, 1 Lily Pad Lane\nPondsbury PB1 2LP"),
        {8, 212, 150, 40});
    AddText("https://munchydidu.example.org", {270, 238, 150, 14})->setAlignment(Qt::AlignCenter);
}

QLabel* CAboutForm::AddText(const QString& text, QRect dlu) {
    // Labels are children of the dialog, so Qt deletes them with it; word wrap lets text fill the
    // rectangle's height.
    auto* pLabel = new QLabel(text, this);
    pLabel->setWordWrap(true);
    pLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    pLabel->setStyleSheet(kPanelStyle);
    pLabel->setGeometry(DluRect(dlu));
    return pLabel;
}

void CAboutForm::AddPicture(const QPixmap& picture, QRect dlu) {
    auto* pLabel = new QLabel(this);
    pLabel->setPixmap(picture);
    pLabel->setAlignment(Qt::AlignCenter);
    pLabel->setGeometry(DluRect(dlu));
}

void CAboutForm::paintEvent(QPaintEvent* /*pEvent*/) {
    QPainter painter(this);
    // Stretches the pond over the whole dialog on each paint, so it follows any size the dialog
    // takes.
    painter.drawPixmap(rect(), m_pond);
}
