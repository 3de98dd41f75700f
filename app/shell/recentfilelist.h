#pragma once

#include <QSettings>
#include <QString>
#include <QStringList>

// The most recently opened or saved files, newest first, at most kSize of them, kept in the
// settings store as "Recent File List/File1" to "File4". Entries the store holds beyond that,
// empty ones and repeats are dropped when the list is read.
class CRecentFileList {
public:
    static constexpr int kSize = 4;

    explicit CRecentFileList(QSettings& settings);

    const QStringList& Files() const { return m_files; }
    // Puts the file first (moving it up if it is there already) and writes the list back.
    void Add(const QString& path);

private:
    void Write();

    QSettings& m_settings;
    QStringList m_files;
};
