#pragma once

#include <gtest/gtest.h>

#include <QSqlDatabase>
#include <QString>
#include <vector>

#include "app/progress/levelrow.h"
#include "scriptedlevels.h"
#include "support/fakeclock.h"
#include "support/scopedtempdir.h"

// A folder of its own as the current one, the program's clock at 2023-11-14 22:13:20 in UTC,
// and the scripted levels.
class ProgressFixture : public ::testing::Test {
protected:
    ProgressFixture();
    ~ProgressFixture() override;

    QString Folder() const;
    QString DbPath() const;
    // Plays the scripted levels through a recorder on Folder(), a minute apart.
    void RecordScriptedGames();
    // A connection of the test's own to the database file.
    QSqlDatabase Connect(const QString& name) const;

    ScopedTempDir m_dir;
    FakeClock m_clock;
    QByteArray m_oldTz;
};
