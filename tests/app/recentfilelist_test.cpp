// The recent-file list, as the settings store keeps it across runs.
#include "app/shell/recentfilelist.h"

#include <gtest/gtest.h>

#include <QSettings>
#include <QTemporaryDir>

namespace {

TEST(RecentFileListTest, KeepsTheFourNewestFilesFirstAcrossRuns) {
    QTemporaryDir dir;
    QSettings settings(dir.filePath("settings.ini"), QSettings::IniFormat);
    settings.setValue("Recent File List/File1", "/a");
    // On loading, the blank File2, the duplicate File3 and File5, which lies beyond four slots,
    // are all dropped, leaving /a then /b.
    settings.setValue("Recent File List/File2", "");
    settings.setValue("Recent File List/File3", "/a");
    settings.setValue("Recent File List/File4", "/b");
    settings.setValue("Recent File List/File5", "/beyond");
    {
        CRecentFileList list(settings);
        EXPECT_EQ(list.Files(), (QStringList{"/a", "/b"}));
        // Adding /b again moves it to the front instead of listing it twice; adding /e then makes
        // five, and /a, the oldest, is pushed out.
        for (const char* path : {"/c", "/d", "/b", "/e"}) {
            list.Add(path);
        }
        EXPECT_EQ(list.Files(), (QStringList{"/e", "/b", "/d", "/c"}));
    }
    // A fresh QSettings on the same file sees only what the list stored, and the File5 key must be
    // gone.
    QSettings again(dir.filePath("settings.ini"), QSettings::IniFormat);
    EXPECT_EQ(CRecentFileList(again).Files(), (QStringList{"/e", "/b", "/d", "/c"}));
    EXPECT_FALSE(again.contains("Recent File List/File5"));
}

}  // namespace
