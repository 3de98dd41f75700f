#include <cerrno>

#include "app/document/plopperdoc.h"
#include "platform/services/dialog.h"
#include "platform/storage/archive.h"
#include "platform/storage/datafile.h"
#include "platform/storage/file.h"
#include "platform/storage/safefile.h"
#include "platform/translation/translation.h"

namespace {

constexpr const char* kHeader =
    "Please do not change this file! Game state and other user information will be stored "
    "here. Data Begin: 076\\\\(9 %17%8x";
constexpr const char* kTrailer = "3\\\\|2 %1%34%%FFAA";
constexpr const char* kSubject = MUNCHY_TR_NOOP("Data files", "Your high scores");
constexpr const char* kDamagedSuffix = ".damaged";

bool IsEmpty(const CFile& file) {
    CFileStatus status;
    if (!file.GetStatus(status)) {
        throw CFileException(errno);
    }
    return status.m_size == 0;
}

}  // namespace

// The file holds three records in turn: the document's markers, the high score table and the
// board's Play Hard flag. A new, empty file receives the values in memory at once. A file that
// did not load whole is copied aside before it is first written over: the scores it still holds
// are the child's, whatever the damage.
void CPlopperDoc::UpdateStateFile(int bSave) {
    m_strHeader = kHeader;
    m_strTrailer = kTrailer;
    const auto transfer = [this](CArchive& ar) {
        Serialize(ar);
        m_board.m_HighScores.Serialize(ar);
        m_board.Serialize(ar);
    };
    const std::string path = (m_folder / kStateFile).string();
    std::string keptCopy;
    UseDataFile(path, kSubject, [&](CFile& file) {
        if (bSave || IsEmpty(file)) {
            if (m_bStateFileDamaged) {
                keptCopy = KeepCopy(path, kDamagedSuffix);
                m_bStateFileDamaged = false;
            }
            StoreDataFile(file, path, transfer);
            return;
        }
        CArchive ar(&file, CArchive::load);
        transfer(ar);
        m_bStateFileDamaged = ar.LoadFailed();
        ar.Close();
    });
    if (!keptCopy.empty()) {
        AfxMessageBox(
            WithArgs(MUNCHY_TR("Data files",
                               "Your high score file was damaged; it is kept as it was in %1."),
                     {keptCopy}));
    }
}
