#pragma once

#include <functional>
#include <string>

class CArchive;
class CFile;

// The game's small data files, which lie read-only (and hidden, where the platform has such a
// thing) between uses. Time stamps are never changed by the attribute handling.

// One use of a data file: opens it for reading and writing, creating it when missing and never
// truncating it (a read-only file is made writable first), hands it to `use`, closes it and
// leaves it read-only, also when the use failed. A file that can be neither opened for writing
// nor made writable is given up. File and archive errors end the use silently.
void UseDataFile(const std::string& path, const std::function<void(CFile&)>& use);
// Writes a new version of the file through a storing archive handed to `store`, over a copy of
// the old bytes, and replaces the old file only once everything reached the disk (CSafeFile).
// Throws CFileException or CArchiveException on a failure; the old file then stays as it was.
void StoreDataFile(const std::string& path, const std::function<void(CArchive&)>& store);
