/*
 * Gives each progress test UTC as its time zone, a temporary folder for the progress database, and
 * helpers that replay the scripted levels into it and open named connections to it. The destructor
 * drops the connections that Connect made and restores TZ.
 */
#include "progressfixture.h"

#include <QStringList>
#include <ctime>

#include "app/progress/progressdb.h"
#include "app/progress/progressrecorder.h"
#include "scriptedlevels.h"

// m_oldTz is read before the body overwrites TZ; tzset makes the C library reread the variable, so
// local time conversions follow UTC.
ProgressFixture::ProgressFixture() : m_oldTz(qgetenv("TZ")) {
    qputenv("TZ", "UTC");
    tzset();
}

ProgressFixture::~ProgressFixture() {
    for (const QString& name : QSqlDatabase::connectionNames()) {
        if (name.startsWith("test-")) {
            QSqlDatabase::removeDatabase(name);
        }
    }
    qputenv("TZ", m_oldTz);
    tzset();
}

QString ProgressFixture::Folder() const {
    return QString::fromStdString(m_dir.Path().string());
}

QString ProgressFixture::DbPath() const {
    return Folder() + "/progress.sqlite";
}

void ProgressFixture::RecordScriptedGames() {
    CProgressRecorder recorder(Folder());
    const std::vector<LevelRecord> levels = ScriptedLevels();
    for (std::size_t i = 0; i < levels.size(); ++i) {
        // GameStarted is called just before index 3, so the first three levels form one game and
        // the fourth begins another.
        if (i == kScriptedFirstGameLevels) {
            recorder.GameStarted();
        }
        m_clock.Advance(60);
        recorder.LevelFinished(levels[i]);
    }
}

QSqlDatabase ProgressFixture::Connect(const QString& name) const {
    QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "test-" + name);
    db.setDatabaseName(DbPath());
    EXPECT_TRUE(db.open());
    return db;
}
