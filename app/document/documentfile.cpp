/*
 * Reads the document's record from a file. Writes it to a temporary file beside the target, which
 * is renamed over the target only after serializing, flushing and closing succeed, so a failed
 * save leaves the old file as it was.
 */
#include "app/document/documentfile.h"

#include <unistd.h>

#include <filesystem>
#include <system_error>

#include "app/document/plopperdoc.h"
#include "platform/storage/archive.h"
#include "platform/storage/file.h"

namespace {

std::string TemporaryBeside(const std::string& path) {
    // The process id keeps two running copies from sharing a temporary file, e.g.
    // game.plp.saving-1234.
    return path + ".saving-" + std::to_string(getpid());
}

// The framework's Save opens the file for writing, so a file that may not be written stays.
bool MayReplace(const std::string& path) {
    CFileStatus status;
    // A path with no status, such as a new file, may be written.
    if (!CFile::GetStatus(path, status)) {
        return true;
    }
    // Both the read-only attribute and this process's write permission must allow writing.
    return (status.m_attribute & CFile::readOnly) == 0 && ::access(path.c_str(), W_OK) == 0;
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

// The record reads its texts in turn, so a read error half way takes back those already read.
bool ReadDocumentFile(const std::string& path, CPlopperDoc& doc) {
    CFile file;
    if (!file.Open(path, CFile::modeRead)) {
        return false;
    }
    const std::string header = doc.m_strHeader;
    const std::string trailer = doc.m_strTrailer;
    try {
        CArchive ar(&file, CArchive::load);
        doc.Serialize(ar);
    } catch (const CFileException&) {
        doc.m_strHeader = header;
        doc.m_strTrailer = trailer;
        return false;
    }
    return true;
}

bool WriteDocumentFile(const std::string& path, CPlopperDoc& doc) {
    if (!MayReplace(path)) {
        return false;
    }
    const std::string temporary = TemporaryBeside(path);
    std::error_code error;
    // A temporary file left by an earlier failed save is cleared first.
    std::filesystem::remove(temporary, error);
    if (WriteRecord(temporary, doc)) {
        std::filesystem::rename(temporary, path, error);
        if (!error) {
            return true;
        }
    }
    // Reached after a failed write or rename; the target is untouched either way.
    std::filesystem::remove(temporary, error);
    return false;
}
