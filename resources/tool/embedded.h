#pragma once

#include <QList>
#include <QString>

// The files compiled into the program under one resource folder (":/bitmaps" or ":/wave").
namespace embedded {

// Ids of the files in `folder`, ascending; each file is named <id>.<extension>.
QList<int> Ids(const QString& folder);
QString Path(const QString& folder, int id, const QString& extension);
// Copies every file of `folder` byte for byte into `target` (created when missing). Reports
// the first failure on standard error and returns false; files written before it stay.
bool ExportAll(const QString& folder, const QString& extension, const QString& target);

}  // namespace embedded
