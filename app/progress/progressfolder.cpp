/*
 * Gives the folder of a place that keeps progress, decoded from its 8-bit path in the local
 * encoding, or nothing.
 */
#include "app/progress/progressfolder.h"

#include <QFile>

std::optional<QString> ProgressFolderOf(const PlayerPlace& place) {
    if (!place.bKeepsProgress) {
        return std::nullopt;
    }
    return QFile::decodeName(place.folder.c_str());
}
