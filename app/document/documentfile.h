#pragma once

#include <string>

class CPlopperDoc;

// The standard Open and Save: a file that holds the document's own record and nothing else.

// Loads the record from the file; false, with the record as it was, when the file cannot be
// opened or read (a folder, no permission, a read error). A short or foreign file loads what it
// can, as the document's loading does.
bool ReadDocumentFile(const std::string& path, CPlopperDoc& doc);
// Replaces the file with the record: written to a temporary file beside it, flushed and
// renamed over it, so a failure (false) leaves the old file as it was. A read-only file, or one
// the program may not write, is never replaced (false).
bool WriteDocumentFile(const std::string& path, CPlopperDoc& doc);
