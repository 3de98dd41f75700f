#pragma once

#include <QString>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <utility>

#include "app/progress/progressdb.h"
#include "board/levelrecord.h"

// Keeps every finished level in the progress database of the folder it is given, stamped with
// the local date and time of the program's clock. A level that cannot be written because
// another copy of the game holds the database is kept in memory and written with the next
// level, or on Reopen and at the end, if the database is free by then; one that fails for any
// other reason is dropped. What the player should hear of (a damaged database started afresh,
// a locked or failing one) waits in TakeMessage, each kind once per database.
class CProgressRecorder : public ILevelListener {
public:
    explicit CProgressRecorder(std::optional<QString> folder);
    ~CProgressRecorder() override;
    CProgressRecorder(const CProgressRecorder&) = delete;
    CProgressRecorder& operator=(const CProgressRecorder&) = delete;

    // Writes what waits, then keeps progress in another folder (none: keeps none). The next
    // level begins a new game there.
    void Reopen(std::optional<QString> folder);

    void GameStarted() override;
    void LevelFinished(const LevelRecord& record) override;

    // The database in use; null when no progress is kept.
    CProgressDb* Db() { return m_pDb.get(); }
    // The key of the game in play; 0 before its first level is written.
    std::int64_t CurrentGame() const { return m_nWrittenGameOfRun == m_nGameOfRun ? m_nGame : 0; }
    // The local date and time the game in play began.
    const QString& GameStartedAt() const { return m_strGameStarted; }
    // The message due to the player, once; empty when none is.
    QString TakeMessage();

private:
    // A level not yet written, with the game it belongs to: games are numbered in this run.
    struct Pending {
        int nGameOfRun;
        QString strGameStarted;
        QString strFinishedAt;
        LevelRecord record;
    };
    void WritePending();
    void Say(const QString& message, bool& bSaid);

    std::unique_ptr<CProgressDb> m_pDb;
    std::deque<Pending> m_pending;
    int m_nGameOfRun = 0;
    QString m_strGameStarted;
    int m_nWrittenGameOfRun = -1;  // the game of the run that m_nGame is the key of
    std::int64_t m_nGame = 0;
    QString m_strMessage;
    bool m_bSaidLocked = false;
    bool m_bSaidFailed = false;
};

// The local date and time of the program's clock, "yyyy-MM-dd hh:mm:ss".
QString ClockNow();
