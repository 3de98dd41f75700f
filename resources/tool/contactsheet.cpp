/*
 * Draws every embedded bitmap onto one 1500-pixel-wide sheet. LoadGroups reads the pictures in
 * ascending id order and starts a new group whenever the id skips or the size changes. GroupHeight
 * and DrawGroup share one row layout from PerRow, so a first pass can size the sheet before a
 * second pass draws into it.
 */
#include "contactsheet.h"

#include <QFont>
#include <QPainter>

#include <algorithm>
#include <vector>

#include "embedded.h"

namespace {

constexpr int kMargin = 16;
constexpr int kGap = 10;
constexpr int kSheetWidth = 1500;
constexpr int kHeading = 24;
constexpr int kCaption = 18;
const QColor kBackground(72, 80, 92);

struct Group {
    std::vector<int> ids;
    std::vector<QImage> pictures;
    // Valid only for a group with at least one picture; LoadGroups never leaves a group empty.
    QSize Size() const { return pictures.front().size(); }
};

std::vector<Group> LoadGroups() {
    std::vector<Group> groups;
    // The first id never joins a group because groups is still empty then, so starting at 0 is
    // harmless.
    int previous = 0;
    for (int id : embedded::Ids("bitmaps")) {
        const QImage picture(embedded::Path("bitmaps", id, "png"));
        const bool continues =
            !groups.empty() && id == previous + 1 && groups.back().Size() == picture.size();
        if (!continues) {
            groups.emplace_back();
        }
        groups.back().ids.push_back(id);
        groups.back().pictures.push_back(picture);
        previous = id;
    }
    return groups;
}

int PerRow(const Group& group) {
    // Cells are at least 40 + 10 pixels wide; e.g. 32-pixel pictures take 50-pixel cells, and
    // (1500 - 32 + 10) / 50 = 29 fit in a row.
    const int cell = std::max(group.Size().width(), 40) + kGap;
    return std::max(1, (kSheetWidth - 2 * kMargin + kGap) / cell);
}

int GroupHeight(const Group& group) {
    const int count = static_cast<int>(group.pictures.size());
    // Rounds up: 30 pictures at 29 per row need 2 rows.
    const int rows = (count + PerRow(group) - 1) / PerRow(group);
    return kHeading + rows * (group.Size().height() + kCaption + kGap);
}

QString Heading(const Group& group) {
    const QString ids = group.ids.size() == 1
                            ? QString::number(group.ids.front())
                            : QString("%1-%2").arg(group.ids.front()).arg(group.ids.back());
    return QString("%1   %2 x %3, %4 frame(s)")
        .arg(ids)
        .arg(group.Size().width())
        .arg(group.Size().height())
        .arg(group.ids.size());
}

// Draws one group with its top-left at `top`; returns the height it took.
int DrawGroup(QPainter& painter, const Group& group, int top) {
    painter.setPen(QColor(255, 236, 170));
    painter.setFont(QFont("DejaVu Sans", 11, QFont::Bold));
    painter.drawText(QRect(kMargin, top, kSheetWidth, kHeading), Qt::AlignVCenter, Heading(group));
    painter.setFont(QFont("DejaVu Sans", 9));
    painter.setPen(QColor(230, 230, 230));
    const QSize size = group.Size();
    const int cell = std::max(size.width(), 40) + kGap;
    for (std::size_t k = 0; k < group.pictures.size(); ++k) {
        const int column = static_cast<int>(k) % PerRow(group);
        const int row = static_cast<int>(k) / PerRow(group);
        const int x = kMargin + column * cell;
        const int y = top + kHeading + row * (size.height() + kCaption + kGap);
        painter.drawImage(x, y, group.pictures[k]);
        painter.drawText(QRect(x, y + size.height(), size.width(), kCaption), Qt::AlignCenter,
                         QString::number(group.ids[k]));
    }
    // Returns the same height ContactSheet reserved, so each group's top stays in step with the
    // sizing pass.
    return GroupHeight(group);
}

}  // namespace

QImage ContactSheet() {
    const std::vector<Group> groups = LoadGroups();
    // Each group adds its height plus a gap; the bottom margin is added when the image is made.
    int height = kMargin;
    for (const Group& group : groups) {
        height += GroupHeight(group) + kGap;
    }
    QImage sheet(kSheetWidth, height + kMargin, QImage::Format_RGB32);
    sheet.fill(kBackground);
    QPainter painter(&sheet);
    int top = kMargin;
    for (const Group& group : groups) {
        top += DrawGroup(painter, group, top) + kGap;
    }
    return sheet;
}
