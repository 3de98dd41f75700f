/*
 * Keeps level results in an SQLite database through Qt's SQL module. The constructor opens the
 * file, runs a quick integrity check and brings the schema forward. When that fails for any reason
 * other than a lock, the file is renamed aside and a fresh database opened. RecordLevel writes a
 * game row when needed, then the level with its mistakes and bug labels, all in one transaction.
 * Levels reads them back, joining levels to games and attaching mistakes and labels by level id.
 * m_bLocked lets a later write retry opening a locked database.
 */
#include "app/progress/progressdb.h"

#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <atomic>
#include <map>

#include "platform/drawing/qtbridge.h"

namespace {

// Each step brings the schema from the version before it to its own; a new database takes
// them all. Steps are never changed once shipped: a new version adds a step.
const char* const kVersion1[] = {
    "CREATE TABLE levels(id INTEGER PRIMARY KEY, finished_at TEXT NOT NULL, level INTEGER "
    "NOT NULL, frogs INTEGER NOT NULL, bugs INTEGER NOT NULL, wrong_clicks INTEGER NOT NULL, "
    "seconds INTEGER NOT NULL, points INTEGER NOT NULL, time_bonus INTEGER NOT NULL, "
    "accuracy_bonus INTEGER NOT NULL, outcome TEXT NOT NULL)",
    "CREATE TABLE mistakes(id INTEGER PRIMARY KEY, level_id INTEGER NOT NULL REFERENCES "
    "levels(id), equation TEXT NOT NULL, variable TEXT NOT NULL, true_value INTEGER NOT NULL, "
    "frog_number INTEGER NOT NULL)",
};
// Games, so that levels and mistakes can be told apart by game (the levels kept before are one
// game, begun at the first of them); play time in tenths; the score; the labels of every bug.
const char* const kVersion2[] = {
    "CREATE TABLE games(id INTEGER PRIMARY KEY, started_at TEXT NOT NULL)",
    "INSERT INTO games(id, started_at) SELECT 1, MIN(finished_at) FROM levels "
    "HAVING COUNT(*) > 0",
    "ALTER TABLE levels ADD COLUMN game_id INTEGER NOT NULL DEFAULT 1 REFERENCES games(id)",
    "ALTER TABLE levels ADD COLUMN play_tenths INTEGER NOT NULL DEFAULT 0",
    "UPDATE levels SET play_tenths = seconds * 10",
    "ALTER TABLE levels ADD COLUMN score INTEGER NOT NULL DEFAULT 0",
    "CREATE TABLE level_bugs(id INTEGER PRIMARY KEY, level_id INTEGER NOT NULL REFERENCES "
    "levels(id), equation TEXT NOT NULL)",
};

// Bounds of one step's statement array. kSteps[n] brings version n to n + 1, so Migrate can start
// at the stored version as an index.
struct Step {
    const char* const* ppszBegin;
    const char* const* ppszEnd;
};
const Step kSteps[] = {
    {std::begin(kVersion1), std::end(kVersion1)},
    {std::begin(kVersion2), std::end(kVersion2)},
};
// A new schema version must add a step, or this fails to compile.
static_assert(std::size(kSteps) == CProgressDb::kSchemaVersion);

// Numbers each instance's connection name. Qt keys connections by name, so two databases open at
// once need different names.
std::atomic<int> g_nConnections{0};

// Both codes mean another holder has the file. Callers then keep it rather than renaming it aside.
bool IsLockError(const QSqlError& error) {
    const QString code = error.nativeErrorCode();
    return code == "5" || code == "6";  // SQLITE_BUSY, SQLITE_LOCKED
}

// Any other name, "same" or unknown text, reads back as kStayed.
LevelOutcome OutcomeNamed(const QString& name) {
    for (const LevelOutcome outcome :
         {LevelOutcome::kPromoted, LevelOutcome::kDemoted, LevelOutcome::kGameOver}) {
        if (name == OutcomeName(outcome)) {
            return outcome;
        }
    }
    return LevelOutcome::kStayed;
}

// Equations are Windows-1252 byte strings in memory and UTF-8 text in the database; these two
// convert at that boundary.
QString Text(const std::string& text) {
    return FromWindows1252(text);
}

std::string Text(const QVariant& value) {
    return ToWindows1252(value.toString());
}

// Runs a statement with its values bound in order; false on any error.
bool Run(QSqlQuery& query, const QString& sql, const QVariantList& values = {}) {
    if (!query.prepare(sql)) {
        return false;
    }
    for (const QVariant& value : values) {
        query.addBindValue(value);
    }
    return query.exec();
}

}  // namespace

CProgressDb::CProgressDb(const QString& folder)
    : m_strPath(folder + '/' + kFileName),
      m_strConnection(QString("progress-%1").arg(++g_nConnections)) {
    m_bOpen = Open();
    // Only an existing, unlocked file that failed to open or check is moved aside. The second Open
    // then creates an empty database at the same path.
    if (!m_bOpen && !m_bLocked && QFile::exists(m_strPath) && KeepAside()) {
        m_bOpen = Open();
    }
}

CProgressDb::~CProgressDb() {
    // The handle is released before removeDatabase so no QSqlDatabase still refers to the
    // connection.
    m_db.close();
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_strConnection);
}

bool CProgressDb::Open() {
    m_db = QSqlDatabase::addDatabase("QSQLITE", m_strConnection);
    m_db.setDatabaseName(m_strPath);
    // Waits up to 250 ms for another holder's lock before a statement fails as busy.
    m_db.setConnectOptions("QSQLITE_BUSY_TIMEOUT=250");
    return m_db.open() && Check() && Migrate();
}

// A database that another program holds cannot be read; one that is damaged reads wrong.
bool CProgressDb::Check() {
    QSqlQuery query(m_db);
    // A sound database returns one row reading "ok". Any other text, or a failed query, is treated
    // as damage unless the error is a lock.
    if (Run(query, "PRAGMA quick_check") && query.next() && query.value(0).toString() == "ok") {
        return true;
    }
    m_bLocked = IsLockError(query.lastError());
    return false;
}

bool CProgressDb::KeepAside() {
    // Closed first so no open handle refers to the file being moved.
    m_db.close();
    QString kept = m_strPath + ".damaged";
    // Tries .damaged, then .damaged.1, .damaged.2 and so on, skipping any name whose file or
    // journal already exists.
    for (int n = 1; QFile::exists(kept) || QFile::exists(kept + "-journal"); ++n) {
        kept = m_strPath + ".damaged." + QString::number(n);
    }
    if (!QFile::rename(m_strPath, kept)) {
        return false;
    }
    // A journal left beside the damaged file would be played into the new one.
    QFile::rename(m_strPath + "-journal", kept + "-journal");
    m_strKeptAside = kept;
    // Dropping the connection lets Open add it again under the same name.
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_strConnection);
    return true;
}

bool CProgressDb::Migrate() {
    QSqlQuery query(m_db);
    if (!Run(query, "PRAGMA user_version") || !query.next()) {
        return false;
    }
    const int nVersion = query.value(0).toInt();
    // A version newer than ours is used as it is.
    if (nVersion >= kSchemaVersion) {
        return true;
    }
    if (!m_db.transaction()) {
        m_bLocked = IsLockError(m_db.lastError());
        return false;
    }
    bool bDone = true;
    // Version 0, a new file, runs every step; version 1 runs only the second. std::max treats a
    // negative user_version as 0.
    for (int nStep = std::max(nVersion, 0); bDone && nStep < kSchemaVersion; ++nStep) {
        for (auto pp = kSteps[nStep].ppszBegin; bDone && pp != kSteps[nStep].ppszEnd; ++pp) {
            bDone = Run(query, *pp);
        }
    }
    // The version is set inside the same transaction, so a rollback leaves schema and version
    // matching.
    bDone = bDone && Run(query, QString("PRAGMA user_version = %1").arg(kSchemaVersion));
    if (bDone && m_db.commit()) {
        return true;
    }
    m_bLocked = IsLockError(query.lastError()) || IsLockError(m_db.lastError());
    m_db.rollback();
    return false;
}

namespace {

bool InsertLevel(QSqlQuery& query, std::int64_t nGame, const QString& strFinishedAt,
                 const LevelRecord& l) {
    // The version 1 seconds column still gets whole seconds (125 tenths give 12) alongside the
    // exact play_tenths.
    return Run(query,
               "INSERT INTO levels(game_id, finished_at, level, frogs, bugs, wrong_clicks, "
               "seconds, play_tenths, points, time_bonus, accuracy_bonus, score, outcome) "
               "VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
               {qint64{nGame}, strFinishedAt, l.nLevel, l.nFrogs, l.nBugs, l.nWrongClicks,
                l.nPlayTenths / 10, l.nPlayTenths, l.nPoints, l.nTimeBonus, l.nAccuracyBonus,
                l.nScore, OutcomeName(l.outcome)});
}

bool InsertLevelDetails(QSqlQuery& query, const QVariant& levelId, const LevelRecord& l) {
    for (const Mistake& m : l.mistakes) {
        // A mistake without a variable is stored as an empty string, which Levels reads back as
        // '\0'.
        const QString variable = m.cVariable != '\0' ? QString(QChar(m.cVariable)) : QString("");
        if (!Run(query,
                 "INSERT INTO mistakes(level_id, equation, variable, true_value, frog_number) "
                 "VALUES(?, ?, ?, ?, ?)",
                 {levelId, Text(m.strEquation), variable, m.nTrueValue, m.nFrogNumber})) {
            return false;
        }
    }
    for (const std::string& equation : l.equations) {
        if (!Run(query, "INSERT INTO level_bugs(level_id, equation) VALUES(?, ?)",
                 {levelId, Text(equation)})) {
            return false;
        }
    }
    return true;
}

}  // namespace

CProgressDb::Write CProgressDb::RecordLevel(std::int64_t& nGame, const QString& strGameStarted,
                                            const QString& strFinishedAt,
                                            const LevelRecord& level) {
    // A database that failed at construction is retried only when it was locked then. One that
    // could not be opened for other reasons returns kFailed at once.
    if (!m_bOpen && !(m_bLocked && (m_bOpen = Open()))) {
        return m_bLocked ? Write::kLocked : Write::kFailed;
    }
    if (!m_db.transaction()) {
        return IsLockError(m_db.lastError()) ? Write::kLocked : Write::kFailed;
    }
    QSqlQuery query(m_db);
    std::int64_t nKey = nGame;
    bool bDone = true;
    // nGame 0 means no game row exists yet; one is inserted and its new key used for this level.
    if (nKey == 0) {
        bDone = Run(query, "INSERT INTO games(started_at) VALUES(?)", {strGameStarted});
        nKey = query.lastInsertId().toLongLong();
    }
    bDone = bDone && InsertLevel(query, nKey, strFinishedAt, level);
    // lastInsertId is the level row's id here, because InsertLevel ran last on the same query.
    bDone = bDone && InsertLevelDetails(query, query.lastInsertId(), level);
    if (bDone && m_db.commit()) {
        // The caller's key changes only after commit, so a rolled-back game row is never referred
        // to.
        nGame = nKey;
        return Write::kWritten;
    }
    const bool bLocked = IsLockError(query.lastError()) || IsLockError(m_db.lastError());
    m_db.rollback();
    return bLocked ? Write::kLocked : Write::kFailed;
}

LevelRows CProgressDb::Levels() {
    LevelRows rows;
    if (!m_bOpen) {
        return rows;
    }
    // Maps each level id to its index in rows, so the mistakes and bug labels read afterwards can
    // be attached to their level.
    std::map<qint64, std::size_t> index;
    QSqlQuery query(m_db);
    Run(query,
        "SELECT l.id, l.game_id, g.started_at, l.finished_at, l.level, l.frogs, l.bugs, "
        "l.wrong_clicks, l.play_tenths, l.points, l.time_bonus, l.accuracy_bonus, l.score, "
        "l.outcome FROM levels l JOIN games g ON g.id = l.game_id ORDER BY l.id");
    while (query.next()) {
        index[query.value(0).toLongLong()] = rows.size();
        LevelRow& row = rows.emplace_back();
        row.nGame = query.value(1).toLongLong();
        row.strGameStarted = query.value(2).toString().toStdString();
        row.strFinishedAt = query.value(3).toString().toStdString();
        LevelRecord& l = row.level;
        l.nLevel = query.value(4).toInt();
        l.nFrogs = query.value(5).toInt();
        l.nBugs = query.value(6).toInt();
        l.nWrongClicks = query.value(7).toInt();
        l.nPlayTenths = query.value(8).toInt();
        l.nPoints = query.value(9).toInt();
        l.nTimeBonus = query.value(10).toInt();
        l.nAccuracyBonus = query.value(11).toInt();
        l.nScore = query.value(12).toInt();
        l.outcome = OutcomeNamed(query.value(13).toString());
    }
    Run(query,
        "SELECT level_id, equation, variable, true_value, frog_number FROM mistakes ORDER BY id");
    while (query.next()) {
        const auto it = index.find(query.value(0).toLongLong());
        // Rows whose level id was not among the levels read are skipped.
        if (it != index.end()) {
            LevelRecord& l = rows[it->second].level;
            const std::string variable = Text(query.value(2));
            // The level number comes from the level row, because the mistakes table does not store
            // it.
            l.mistakes.push_back({l.nLevel, Text(query.value(1)),
                                  variable.empty() ? '\0' : variable[0], query.value(3).toInt(),
                                  query.value(4).toInt()});
        }
    }
    Run(query, "SELECT level_id, equation FROM level_bugs ORDER BY id");
    while (query.next()) {
        const auto it = index.find(query.value(0).toLongLong());
        if (it != index.end()) {
            rows[it->second].level.equations.push_back(Text(query.value(1)));
        }
    }
    return rows;
}
