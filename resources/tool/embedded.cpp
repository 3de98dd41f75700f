/*
 * Lists and copies files from the program's Qt resource tree, where each file is named by a
 * numeric id. Ids skips any file whose base name is not an integer and sorts the rest numerically.
 * Path builds the matching ':/' path, and ExportAll copies each listed id in that order.
 */
#include "embedded.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstdio>

namespace embedded {

QList<int> Ids(const QString& folder) {
    QList<int> found;
    for (const QFileInfo& file : QDir(":/" + folder).entryInfoList(QDir::Files)) {
        bool isNumber = false;
        // completeBaseName keeps everything before the last dot, so '12.png' gives 12 and 'a.png'
        // is skipped.
        const int id = file.completeBaseName().toInt(&isNumber);
        if (isNumber) {
            found.append(id);
        }
    }
    // A numeric sort, so 9 comes before 10 whatever order the directory lists them in.
    std::sort(found.begin(), found.end());
    return found;
}

QString Path(const QString& folder, int id, const QString& extension) {
    return QString(":/%1/%2.%3").arg(folder).arg(id).arg(extension);
}

namespace {
bool CopyOne(const QString& from, const QString& to) {
    QFile source(from);
    QFile target(to);
    if (!source.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "munchy-resources: cannot read %s\n", qPrintable(from));
        return false;
    }
    const QByteArray bytes = source.readAll();
    if (!target.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        target.write(bytes) != bytes.size() || !target.flush()) {
        std::fprintf(stderr, "munchy-resources: cannot write %s\n", qPrintable(to));
        return false;
    }
    return true;
}
}  // namespace

bool ExportAll(const QString& folder, const QString& extension, const QString& target) {
    const QDir dir(target);
    if (!QDir().mkpath(dir.path())) {
        std::fprintf(stderr, "munchy-resources: cannot create %s\n", qPrintable(target));
        return false;
    }
    for (int id : Ids(folder)) {
        const QString name = QString("%1.%2").arg(id).arg(extension);
        if (!CopyOne(Path(folder, id, extension), dir.filePath(name))) {
            return false;
        }
    }
    return true;
}

}  // namespace embedded
