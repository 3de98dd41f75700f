#pragma once

#include <functional>
#include <string>

class CArchive;
class CFile;

// The game's small data files, which lie read-only (and hidden, where the platform has such a
// thing) between uses. Time stamps are never changed by the attribute handling.

// Told of each use of a data file that failed, with one sentence for the player. At most one
// handler is installed; an empty one uninstalls it. Without one, failures stay silent.
using DataFileProblemHandler = std::function<void(const std::string& sentence)>;
void SetDataFileProblemHandler(DataFileProblemHandler handler);

// One use of a data file: opens it for reading and writing, creating it (and its folder) when
// missing and never truncating it (a read-only file is made writable first), hands it to `use`,
// closes it and leaves it read-only, also when the use failed. A file that can be neither opened
// for writing nor made writable is given up. File and archive errors end the use; every failure is
// told to the problem handler as "`subject` cannot be saved: REASON.", where REASON names the
// read-only folder (absolute; the nearest one that is there, when the file's own is missing), the
// read-only file, or quotes the system's error for the file.
void UseDataFile(const std::string& path, const std::string& subject,
                 const std::function<void(CFile&)>& use);
// Writes a new version of the data file that `file` holds open under `path`, through a storing
// archive handed to `store`. Where the file's folder takes new files, over a copy of the old
// bytes, replacing the old file only once everything reached the disk (CSafeFile); a failure
// then leaves the old file as it was. Where the folder takes none, in place from the start of
// `file`, never truncating. A symbolic link is written through to its target. Throws
// CFileException or CArchiveException on a failure.
void StoreDataFile(CFile& file, const std::string& path,
                   const std::function<void(CArchive&)>& store);
