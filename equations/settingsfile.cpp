#include "equations/eqngen.h"

#include "platform/archive.h"
#include "platform/file.h"

namespace {

constexpr const char* kSettingsFile = "mfalggen.plp";
constexpr unsigned kReadWrite = CFile::modeReadWrite | CFile::modeCreate | CFile::modeNoTruncate;
constexpr std::uint8_t kHiddenWritable = CFile::hidden;
constexpr std::uint8_t kHiddenReadOnly = CFile::hidden | CFile::readOnly;

// Opens the file for reading and changes its attributes; the time stamps stay as they are.
// A file that cannot even be read is left alone.
void ApplyAttributes(std::uint8_t attribute) {
    CFile file;
    if (!file.Open(kSettingsFile, CFile::modeRead)) {
        return;
    }
    CFileStatus status;
    status.m_mtime = 0;
    status.m_attribute = attribute;
    CFile::SetStatus(kSettingsFile, status);
    file.Close();
}

// A file left read-only by an earlier use is made writable once.
bool OpenForReadWrite(CFile& file) {
    if (file.Open(kSettingsFile, kReadWrite)) {
        return true;
    }
    ApplyAttributes(kHiddenWritable);
    return file.Open(kSettingsFile, kReadWrite);
}

void Store(CEqnGen& gen, CFile& file) {
    CArchive ar(&file, CArchive::store);
    gen.Serialize(ar);
    ar.Close();
}

// An empty file is the one a first run created: the settings keep their values.
void Load(CEqnGen& gen, CFile& file) {
    CFileStatus status;
    if (!file.GetStatus(status)) {
        throw CFileException();
    }
    if (status.m_size == 0) {
        return;
    }
    CArchive ar(&file, CArchive::load);
    gen.Serialize(ar);
    ar.Close();
}

}  // namespace

void CEqnGen::UpdateSettingsFile(int bLoad) {
    try {
        CFile file;
        if (!OpenForReadWrite(file)) {
            return;
        }
        if (bLoad) {
            Load(*this, file);
        } else {
            Store(*this, file);
        }
        file.Flush();
        file.Close();
        ApplyAttributes(kHiddenReadOnly);
    } catch (const CFileException&) {
        // A file that cannot be used is given up; the settings in memory stay as they are.
    } catch (const CArchiveException&) {
        // The record could not be written out; the same as any other file failure.
    }
}
