#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QPoint>

#include <set>
#include <vector>

// The bitmaps compiled into the game, checked against the table of ids the game draws: every
// id there with its size, and the key colour exactly where the pond is meant to show through.
// The ids are literal, so they pin the names of platform/services/resourceids.h that the build
// reads.
namespace {

enum class Key { None, White, Black };

struct Group {
    int first;
    int last;
    int width;
    int height;
    Key key;
};

constexpr Group kGroups[] = {
    {143, 143, 640, 480, Key::None},  {181, 186, 60, 60, Key::White},
    {228, 228, 128, 128, Key::White}, {229, 229, 128, 128, Key::White},
    {230, 230, 64, 64, Key::White},   {235, 239, 30, 12, Key::Black},
    {240, 259, 109, 60, Key::None},   {266, 269, 140, 79, Key::White},
    {270, 273, 140, 50, Key::White},  {274, 277, 140, 75, Key::White},
    {278, 281, 140, 96, Key::White},  {286, 289, 140, 92, Key::White},
    {302, 305, 140, 80, Key::White},  {306, 309, 140, 90, Key::White},
    {310, 313, 140, 98, Key::White},  {314, 317, 140, 81, Key::White},
    {318, 321, 140, 102, Key::White}, {334, 342, 130, 156, Key::None},
};

QImage picture(int id) {
    return QImage(QString(":/bitmaps/%1.png").arg(id)).convertToFormat(QImage::Format_ARGB32);
}

QRgb keyColour(Key key) {
    return key == Key::Black ? qRgb(0, 0, 0) : qRgb(255, 255, 255);
}

bool isKey(const QImage& image, int x, int y, QRgb key) {
    return (image.pixel(x, y) & 0xFFFFFFu) == (key & 0xFFFFFFu);
}

std::vector<Group> keyedGroups() {
    std::vector<Group> keyed;
    for (const Group& group : kGroups) {
        if (group.key != Key::None) {
            keyed.push_back(group);
        }
    }
    return keyed;
}

TEST(BitmapTable, EveryIdIsCompiledInWithItsSize) {
    for (const Group& group : kGroups) {
        for (int id = group.first; id <= group.last; ++id) {
            const QImage image = picture(id);
            ASSERT_FALSE(image.isNull()) << "bitmap " << id << " is missing";
            EXPECT_EQ(image.width(), group.width) << "bitmap " << id;
            EXPECT_EQ(image.height(), group.height) << "bitmap " << id;
        }
    }
}

TEST(BitmapTable, NothingOutsideTheTableIsCompiledIn) {
    std::set<QString> expected;
    for (const Group& group : kGroups) {
        for (int id = group.first; id <= group.last; ++id) {
            expected.insert(QString("%1.png").arg(id));
        }
    }
    const QStringList names = QDir(":/bitmaps").entryList(QDir::Files);
    EXPECT_EQ(std::set<QString>(names.begin(), names.end()), expected);
}

// Transparency comes from the key colour alone: a pixel with alpha below 255 would be drawn
// as whatever colour the loader makes of it.
TEST(BitmapTable, EveryPixelIsOpaque) {
    for (const Group& group : kGroups) {
        for (int id = group.first; id <= group.last; ++id) {
            const QImage image = picture(id);
            int seeThrough = 0;
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    seeThrough += qAlpha(image.pixel(x, y)) != 255;
                }
            }
            EXPECT_EQ(seeThrough, 0) << "bitmap " << id;
        }
    }
}

TEST(BitmapTable, SpritesHaveTheKeyAtTheirCornersAndAPictureInside) {
    for (const Group& group : keyedGroups()) {
        const QRgb key = keyColour(group.key);
        for (int id = group.first; id <= group.last; ++id) {
            const QImage image = picture(id);
            const int right = image.width() - 1;
            const int bottom = image.height() - 1;
            EXPECT_TRUE(isKey(image, 0, 0, key) && isKey(image, right, 0, key) &&
                        isKey(image, 0, bottom, key) && isKey(image, right, bottom, key))
                << "bitmap " << id << " does not show the pond at its corners";
            int drawn = 0;
            for (int y = 0; y <= bottom; ++y) {
                for (int x = 0; x <= right; ++x) {
                    drawn += !isKey(image, x, y, key);
                }
            }
            EXPECT_GT(drawn, image.width() * image.height() / 4) << "bitmap " << id;
            EXPECT_FALSE(isKey(image, image.width() / 2, image.height() / 2, key))
                << "bitmap " << id << " is see-through in its middle";
        }
    }
}

// A highlight drawn in the key colour, or a shape cut out where two parts overlap, punches a
// hole through which the pond shows: key pixels belong to the background that reaches the
// picture's edge. A few pixels of sliver where two wings cross are allowed.
int enclosedKeyPixels(const QImage& image, QRgb key) {
    const int width = image.width();
    const int height = image.height();
    std::vector<char> outside(static_cast<std::size_t>(width * height), 0);
    std::vector<QPoint> todo;
    const auto visit = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= width || y >= height) {
            return;
        }
        char& seen = outside[static_cast<std::size_t>(y * width + x)];
        if (!seen && isKey(image, x, y, key)) {
            seen = 1;
            todo.emplace_back(x, y);
        }
    };
    for (int x = 0; x < width; ++x) {
        visit(x, 0);
        visit(x, height - 1);
    }
    for (int y = 0; y < height; ++y) {
        visit(0, y);
        visit(width - 1, y);
    }
    while (!todo.empty()) {
        const QPoint at = todo.back();
        todo.pop_back();
        visit(at.x() + 1, at.y());
        visit(at.x() - 1, at.y());
        visit(at.x(), at.y() + 1);
        visit(at.x(), at.y() - 1);
    }
    int enclosed = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            enclosed +=
                isKey(image, x, y, key) && !outside[static_cast<std::size_t>(y * width + x)];
        }
    }
    return enclosed;
}

TEST(BitmapTable, NoHoleOfKeyColourInsideASprite) {
    for (const Group& group : keyedGroups()) {
        for (int id = group.first; id <= group.last; ++id) {
            EXPECT_LE(enclosedKeyPixels(picture(id), keyColour(group.key)), 10) << "bitmap " << id;
        }
    }
}

// Where the game writes text over a picture, the picture must be there (no key) and keep to
// the side of the text colour: light under black text, dark under white text.
struct TextArea {
    int first;
    int last;
    int centreX;
    int centreY;
    int width;
    int height;
    bool whiteText;
};

constexpr TextArea kTextAreas[] = {
    // Bug labels, up to about 86 by 22 pixels, centred where each look's label lands.
    {318, 321, 68, 51, 86, 22, true},
    {310, 313, 58, 51, 86, 22, false},
    {278, 281, 63, 35, 86, 22, true},
    {286, 289, 68, 41, 86, 22, false},
    {306, 309, 68, 45, 86, 22, true},
    {266, 269, 68, 28, 86, 22, false},
    {302, 305, 68, 40, 86, 22, false},
    {274, 277, 68, 28, 86, 22, false},
    {314, 317, 68, 40, 86, 22, false},
    {270, 273, 68, 25, 86, 22, false},
    // A frog's number, in the lower half of the frog.
    {181, 186, 30, 45, 22, 12, true},
    // The score and the time bonus in the middle of the green ball.
    {230, 230, 34, 35, 34, 14, true},
    // The pond under the "Munchy" word and the frogs' row.
    {143, 143, 320, 352, 640, 24, true},
};

int luminance(QRgb colour) {
    return (299 * qRed(colour) + 587 * qGreen(colour) + 114 * qBlue(colour)) / 1000;
}

TEST(BitmapTable, TextAreasAreCoveredAndContrastWithTheirText) {
    for (const TextArea& area : kTextAreas) {
        for (int id = area.first; id <= area.last; ++id) {
            const QImage image = picture(id);
            const int left = area.centreX - area.width / 2;
            const int top = area.centreY - area.height / 2;
            int keyed = 0;
            int unsuitable = 0;
            for (int y = top; y < top + area.height; ++y) {
                for (int x = left; x < left + area.width; ++x) {
                    const QRgb colour = image.pixel(x, y);
                    keyed += (colour & 0xFFFFFFu) == 0xFFFFFFu;
                    unsuitable +=
                        area.whiteText ? luminance(colour) > 120 : luminance(colour) < 140;
                }
            }
            EXPECT_EQ(keyed, 0) << "bitmap " << id << " shows the pond under its text";
            // Outlines and small details may cross the text; the ground under it may not.
            EXPECT_LE(unsuitable, area.width * area.height / 10)
                << "bitmap " << id << ": " << unsuitable << " pixels fight the text colour";
        }
    }
}

}  // namespace
