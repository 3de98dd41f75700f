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

// The settings record: a marker text, the stored fields in file order, the two signs, a
// closing marker.
namespace {

constexpr const char* kHeader =
    "Please do not change this file! Game state and other user information will be stored "
    "here. Data Begin: 088*0999(((";
constexpr const char* kTrailer = "3)))9OAA";

// The stored int32 fields, in file order.
constexpr std::int32_t CEqnGen::*kStoredInts[] = {
    &CEqnGen::m_bUseAdd,       &CEqnGen::m_bUseSub,    &CEqnGen::m_bUseMul,   &CEqnGen::m_bUseDiv,
    &CEqnGen::m_bPositiveOnly, &CEqnGen::m_bThreeTerm, &CEqnGen::m_nFirstMin, &CEqnGen::m_nFirstMax,
    &CEqnGen::m_nAddMin,       &CEqnGen::m_nAddMax,    &CEqnGen::m_bAbsolute,
};

template <typename T>
void Transfer(CArchive& ar, T& field) {
    if (ar.IsStoring()) {
        ar << field;
    } else {
        ar >> field;
    }
}

// One field list for both directions; the marker texts are read into scratch strings.
void TransferFields(CEqnGen& gen, CArchive& ar) {
    std::string header = kHeader;
    Transfer(ar, header);
    for (std::int32_t CEqnGen::*field : kStoredInts) {
        Transfer(ar, gen.*field);
    }
    Transfer(ar, gen.m_cDivSign);
    Transfer(ar, gen.m_cMulSign);
    std::string trailer = kTrailer;
    Transfer(ar, trailer);
}

}  // namespace

void CEqnGen::Serialize(CArchive& ar) {
    try {
        TransferFields(*this, ar);
    } catch (const CArchiveException&) {
        // A short or damaged record keeps what was read before the fault.
    }
}
