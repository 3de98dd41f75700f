/*
 * Checks that the pond bitmap and wave 190 are present in the resource bundle.
 */
#include <gtest/gtest.h>

#include <QFile>

TEST(ResourceTable, PondBackgroundIsCompiledIn) {
    EXPECT_TRUE(QFile::exists(":/bitmaps/143.png"));
    EXPECT_TRUE(QFile::exists(":/wave/190.wav"));
}
