#include "platform/datafile.h"

#include <cstdint>

#include "platform/archive.h"
#include "platform/file.h"
#include "platform/safefile.h"

namespace {

constexpr unsigned kReadWrite = CFile::modeReadWrite | CFile::modeCreate | CFile::modeNoTruncate;

// A file that cannot even be opened for reading is left alone.
void ApplyAttributes(const std::string& path, std::uint8_t attribute) {
    CFile file;
    if (!file.Open(path, CFile::modeRead)) {
        return;
    }
    CFileStatus status;
    status.m_mtime = 0;
    status.m_attribute = attribute;
    CFile::SetStatus(path, status);
    file.Close();
}

bool OpenForReadWrite(CFile& file, const std::string& path) {
    if (file.Open(path, kReadWrite)) {
        return true;
    }
    ApplyAttributes(path, CFile::hidden);
    return file.Open(path, kReadWrite);
}

void Protect(const std::string& path) {
    try {
        ApplyAttributes(path, CFile::hidden | CFile::readOnly);
    } catch (const CFileException&) {
        // Nothing more can be done for a file whose attributes cannot be set.
    }
}

}  // namespace

void UseDataFile(const std::string& path, const std::function<void(CFile&)>& use) {
    try {
        CFile file;
        if (!OpenForReadWrite(file, path)) {
            return;
        }
        use(file);
        file.Close();
    } catch (const CFileException&) {
        // The use is given up; what memory holds stays as it is.
    } catch (const CArchiveException&) {
        // A record that could not be written out: the same as any other file failure.
    }
    Protect(path);
}

void StoreDataFile(const std::string& path, const std::function<void(CArchive&)>& store) {
    CSafeFile safe(path);
    CArchive ar(&safe.File(), CArchive::store);
    store(ar);
    ar.Close();
    safe.Commit();
}
