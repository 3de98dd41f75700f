#pragma once

#include <QSqlDatabase>
#include <QString>
#include <cstdint>

#include "app/progress/levelrow.h"

// A player's progress: progress.sqlite in the folder given, one transaction a level, so a
// crash loses at most the level being played. The schema's version is the database's
// user_version; an older one is brought forward in place, its rows kept. A file that is not a
// database of ours, or is damaged, is renamed aside (progress.sqlite.damaged, then .damaged.1,
// ...; never over another file) with its journal, and a new one started. A database another
// program holds locked is left alone: writes fail with kLocked until it is free.
class CProgressDb {
public:
    static constexpr const char* kFileName = "progress.sqlite";
    static constexpr int kSchemaVersion = 2;

    enum class Write { kWritten, kLocked, kFailed };

    explicit CProgressDb(const QString& folder);
    ~CProgressDb();
    CProgressDb(const CProgressDb&) = delete;
    CProgressDb& operator=(const CProgressDb&) = delete;

    // False when no database could be opened or started, nor one kept aside.
    bool IsOpen() const { return m_bOpen; }
    // Locked at opening: another program holds it. Reads and writes may work later.
    bool WasLocked() const { return m_bLocked; }
    // Where a damaged database was kept aside at opening; empty when none was.
    const QString& KeptAsidePath() const { return m_strKeptAside; }
    const QString& Path() const { return m_strPath; }

    // Writes the level in one transaction. nGame 0 starts a new game first, begun at
    // strGameStarted, and is then set to its key.
    Write RecordLevel(std::int64_t& nGame, const QString& strGameStarted,
                      const QString& strFinishedAt, const LevelRecord& level);
    // Every level kept, in the order played; empty when the database cannot be read.
    LevelRows Levels();

private:
    bool Open();
    bool Check();
    bool KeepAside();
    bool Migrate();

    QString m_strPath;
    QString m_strConnection;
    QSqlDatabase m_db;
    bool m_bOpen = false;
    bool m_bLocked = false;
    QString m_strKeptAside;
};
