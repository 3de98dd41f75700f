/*
 * Reads and writes the document's own record as a whole file. Writing goes first to a temporary
 * file named after the target and the process id. Only after the record has been stored, flushed
 * and closed is that file renamed over the target. Any failure removes the temporary file and
 * returns false.
 */
#include "app/documentfile.h"

#include <unistd.h>

#include <filesystem>
#include <system_error>

#include "app/plopperdoc.h"
#include "platform/archive.h"
#include "platform/file.h"

namespace {

std::string TemporaryBeside(const std::string& path) {
    return path + ".saving-" + std::to_string(getpid());
}

bool WriteRecord(const std::string& path, CPlopperDoc& doc) {
    CFile file;
    if (!file.Open(path, CFile::modeCreate | CFile::modeReadWrite)) {
        return false;
    }
    try {
        CArchive ar(&file, CArchive::store);
        doc.Serialize(ar);
        ar.Close();
        file.Flush();
        file.Close();
    } catch (const std::exception&) {
        file.Abort();
        return false;
    }
    return true;
}

}  // namespace

bool ReadDocumentFile(const std::string& path, CPlopperDoc& doc) {
    CFile file;
    if (!file.Open(path, CFile::modeRead)) {
        return false;
    }
    CArchive ar(&file, CArchive::load);
    doc.Serialize(ar);
    return true;
}

bool WriteDocumentFile(const std::string& path, CPlopperDoc& doc) {
    const std::string temporary = TemporaryBeside(path);
    std::error_code error;
    // This clears a temporary left by an earlier attempt under the same process id. The error is
    // ignored, because a missing file is the usual case.
    std::filesystem::remove(temporary, error);
    if (WriteRecord(temporary, doc)) {
        std::filesystem::rename(temporary, path, error);
        if (!error) {
            return true;
        }
    }
    std::filesystem::remove(temporary, error);
    return false;
}
