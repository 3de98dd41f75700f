/*
 * Records each finished level in the progress database, tagged with the game it belongs to and
 * clock times. LevelFinished queues the level, and WritePending drains the queue from the front,
 * so levels reach the database in play order; Reopen and the destructor drain it too. Games are
 * counted within the run by m_nGameOfRun, and only the game of the run last written carries a
 * database key in m_nGame.
 */
#include "app/progress/progressrecorder.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>

#include "platform/services/clock.h"

QString ClockNow() {
    return QDateTime::fromSecsSinceEpoch(CTime::GetCurrentTime().GetTime())
        .toString("yyyy-MM-dd hh:mm:ss");
}

CProgressRecorder::CProgressRecorder(std::optional<QString> folder) : m_strGameStarted(ClockNow()) {
    Reopen(std::move(folder));
}

CProgressRecorder::~CProgressRecorder() {
    WritePending();
}

void CProgressRecorder::Reopen(std::optional<QString> folder) {
    WritePending();
    m_pending.clear();
    m_pDb.reset();
    m_bSaidLocked = m_bSaidFailed = false;
    // Bumping the game of the run makes the next level start a new game in the new database, since
    // no level of it has been written there.
    ++m_nGameOfRun;
    m_nGame = 0;
    if (!folder) {
        return;
    }
    QDir().mkpath(*folder);
    m_pDb = std::make_unique<CProgressDb>(*folder);
    if (!m_pDb->KeptAsidePath().isEmpty()) {
        m_strMessage = QCoreApplication::translate(
                           "CProgressRecorder",
                           "The progress file could not be read. It was kept as %1 and a new "
                           "one was started.")
                           .arg(QDir::toNativeSeparators(m_pDb->KeptAsidePath()));
    }
}

void CProgressRecorder::GameStarted() {
    ++m_nGameOfRun;
    m_strGameStarted = ClockNow();
}

void CProgressRecorder::LevelFinished(const LevelRecord& record) {
    if (!m_pDb) {
        return;
    }
    m_pending.push_back({m_nGameOfRun, m_strGameStarted, ClockNow(), record});
    WritePending();
}

// In order, until one cannot be written yet.
void CProgressRecorder::WritePending() {
    while (m_pDb && !m_pending.empty()) {
        const Pending& level = m_pending.front();
        // A level of the game last written joins that game under its key; any other level passes
        // 0.
        std::int64_t nGame = level.nGameOfRun == m_nWrittenGameOfRun ? m_nGame : 0;
        const CProgressDb::Write result =
            m_pDb->RecordLevel(nGame, level.strGameStarted, level.strFinishedAt, level.record);
        if (result == CProgressDb::Write::kLocked) {
            Say(QCoreApplication::translate(
                    "CProgressRecorder",
                    "Another copy of the game is playing as this player, so this level's "
                    "progress could not be kept yet. It will be kept with the next level, once "
                    "the other copy is closed."),
                m_bSaidLocked);
            // Returns with the level still at the front, so it and every later level wait, in
            // order, for the next try.
            return;
        }
        if (result == CProgressDb::Write::kWritten) {
            m_nWrittenGameOfRun = level.nGameOfRun;
            m_nGame = nGame;
        } else {
            Say(QCoreApplication::translate(
                    "CProgressRecorder",
                    "This level's progress could not be kept: the progress file cannot be "
                    "written. The game plays on."),
                m_bSaidFailed);
        }
        // A level that failed for any reason other than a lock is dropped here, just as a written
        // one is.
        m_pending.pop_front();
    }
}

void CProgressRecorder::Say(const QString& message, bool& bSaid) {
    if (!bSaid) {
        bSaid = true;
        m_strMessage = message;
    }
}

QString CProgressRecorder::TakeMessage() {
    return std::exchange(m_strMessage, QString());
}
