#pragma once

#include <string>

class CPlopperDoc;

// The standard Open and Save: a file that holds the document's own record and nothing else.

// Loads the record from the file; false when the file cannot be opened. A short or foreign
// file loads what it can, as the document's loading does.
bool ReadDocumentFile(const std::string& path, CPlopperDoc& doc);
// Replaces the file with the record: written to a temporary file beside it, flushed and
// renamed over it, so a failure (false) leaves the old file as it was.
bool WriteDocumentFile(const std::string& path, CPlopperDoc& doc);
