#include "app/progress/progressfolder.h"

#include <QDir>

std::optional<QString> ProgressFolder() {
    if (qEnvironmentVariableIsSet("MUNCHY_PROGRESS_FOLDER")) {
        return QDir::currentPath();
    }
    return std::nullopt;
}
