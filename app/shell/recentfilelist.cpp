/*
 * Reads the File1 to File4 entries from the settings store once, when constructed, and after each
 * Add rewrites the whole section, so the stored entries follow the list's order.
 */
#include "app/shell/recentfilelist.h"

namespace {
const char* const kSection = "Recent File List";

QString EntryKey(int n) {
    return QString("%1/File%2").arg(kSection).arg(n);
}
}  // namespace

CRecentFileList::CRecentFileList(QSettings& settings) : m_settings(settings) {
    for (int n = 1; n <= kSize; ++n) {
        const QString path = m_settings.value(EntryKey(n)).toString();
        if (!path.isEmpty() && !m_files.contains(path)) {
            m_files.append(path);
        }
    }
}

void CRecentFileList::Add(const QString& path) {
    m_files.removeAll(path);
    m_files.prepend(path);
    while (m_files.size() > kSize) {
        m_files.removeLast();
    }
    Write();
}

void CRecentFileList::Write() {
    // Removing the section first clears entries from a longer or repeat-holding earlier list, and
    // numbering restarts at File1.
    m_settings.remove(kSection);
    for (int n = 1; n <= m_files.size(); ++n) {
        m_settings.setValue(EntryKey(n), m_files[n - 1]);
    }
    m_settings.sync();
}
