#include "equations/eqngen.h"

#include <cerrno>

#include "platform/storage/archive.h"
#include "platform/storage/datafile.h"
#include "platform/storage/file.h"
#include "platform/translation/translation.h"

namespace {

constexpr const char* kSettingsFile = "mfalggen.plp";
constexpr const char* kSubject = MUNCHY_TR_NOOP("Data files", "Your equation settings");

// An empty file is the one a first run created: the settings keep their values.
void Load(CEqnGen& gen, CFile& file) {
    CFileStatus status;
    if (!file.GetStatus(status)) {
        throw CFileException(errno);
    }
    if (status.m_size == 0) {
        return;
    }
    CArchive ar(&file, CArchive::load);
    gen.Serialize(ar);
    ar.Close();
}

}  // namespace

void CEqnGen::UpdateSettingsFile(int bLoad, const std::filesystem::path& folder) {
    const std::string path = (folder / kSettingsFile).string();
    UseDataFile(path, kSubject, [&](CFile& file) {
        if (bLoad) {
            Load(*this, file);
        } else {
            StoreDataFile(file, path, [this](CArchive& ar) { Serialize(ar); });
        }
    });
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
