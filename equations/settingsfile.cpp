#include "equations/eqngen.h"

#include "platform/archive.h"
#include "platform/datafile.h"
#include "platform/file.h"

namespace {

constexpr const char* kSettingsFile = "mfalggen.plp";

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
    UseDataFile(kSettingsFile, [&](CFile& file) {
        if (bLoad) {
            Load(*this, file);
        } else {
            StoreDataFile(kSettingsFile, [this](CArchive& ar) { Serialize(ar); });
        }
    });
}
