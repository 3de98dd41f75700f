#include "platform/storage/datafile.h"

#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <utility>

#include "platform/storage/archive.h"
#include "platform/storage/file.h"
#include "platform/storage/safefile.h"
#include "platform/translation/translation.h"

namespace {

constexpr unsigned kReadWrite = CFile::modeReadWrite | CFile::modeCreate | CFile::modeNoTruncate;

DataFileProblemHandler& ProblemHandler() {
    static DataFileProblemHandler handler;
    return handler;
}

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

void OpenForReadWrite(CFile& file, const std::string& path) {
    if (file.Open(path, kReadWrite)) {
        return;
    }
    ApplyAttributes(path, CFile::hidden);
    if (!file.Open(path, kReadWrite)) {
        throw CFileException(errno);
    }
}

void Protect(const std::string& path) {
    try {
        ApplyAttributes(path, CFile::hidden | CFile::readOnly);
    } catch (const CFileException&) {
        // Nothing more can be done for a file whose attributes cannot be set.
    }
}

bool IsWritable(const std::string& path) {
    return ::access(path.c_str(), W_OK) == 0;
}

// A folder removed while the game runs (a player's, say) is made again at its next use, so
// what memory holds is not lost with it. A folder that cannot be made fails the open.
void MakeFolderOf(const std::string& path) {
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    std::error_code error;
    if (!folder.empty()) {
        std::filesystem::create_directories(folder, error);
    }
}

// The file's folder, or the nearest folder above it that is there.
std::filesystem::path ExistingFolderOf(const std::filesystem::path& file) {
    std::filesystem::path folder = file.parent_path();
    while (folder.has_relative_path() && ::access(folder.c_str(), F_OK) != 0) {
        folder = folder.parent_path();
    }
    return folder;
}

// Taken after the failure, before the file is made read-only again: a read-only folder is the
// reason only where the file itself could not be written in place either.
std::string Reason(const std::string& path, int nOsError) {
    const std::string target = FollowLinks(path);
    const std::filesystem::path file = AbsolutePath(target);
    const bool bFileThere = ::access(target.c_str(), F_OK) == 0;
    const bool bFileWritable = bFileThere && IsWritable(target);
    const std::filesystem::path folder = ExistingFolderOf(file);
    if (!bFileWritable && !IsWritable(folder)) {
        return WithArgs(MUNCHY_TR("Data files", "%1 is read-only"), {folder.string()});
    }
    if (bFileThere && !bFileWritable) {
        return WithArgs(MUNCHY_TR("Data files", "%1 is read-only"), {file.string()});
    }
    if (nOsError == 0) {
        return WithArgs(MUNCHY_TR("Data files", "%1 could not be written"), {file.string()});
    }
    return WithArgs(MUNCHY_TR("Data files", "the system reports \"%1\" for %2"),
                    {std::strerror(nOsError), file.string()});
}

std::string Problem(const std::string& path, const std::string& subject, int nOsError) {
    return WithArgs(MUNCHY_TR("Data files", "%1 cannot be saved: %2."),
                    {TranslatedText("Data files", subject.c_str()), Reason(path, nOsError)});
}

void StoreInto(CFile& file, const std::function<void(CArchive&)>& store) {
    CArchive ar(&file, CArchive::store);
    store(ar);
    ar.Close();
}

}  // namespace

void SetDataFileProblemHandler(DataFileProblemHandler handler) {
    ProblemHandler() = std::move(handler);
}

// The handler hears of a problem only once the file is closed and read-only again, since it may
// keep the player (and the program's events) waiting.
void UseDataFile(const std::string& path, const std::string& subject,
                 const std::function<void(CFile&)>& use) {
    std::string problem;
    try {
        CFile file;
        MakeFolderOf(path);
        OpenForReadWrite(file, path);
        use(file);
        file.Close();
    } catch (const CFileException& error) {
        problem = Problem(path, subject, error.m_lOsError);
    } catch (const CArchiveException& error) {
        // A record that could not be written out: the same as any other file failure.
        problem = Problem(path, subject, error.m_lOsError);
    }
    Protect(path);
    if (!problem.empty() && ProblemHandler()) {
        ProblemHandler()(problem);
    }
}

void StoreDataFile(CFile& file, const std::string& path,
                   const std::function<void(CArchive&)>& store) {
    if (!IsWritable(FolderOf(FollowLinks(path)))) {
        file.SeekToBegin();
        StoreInto(file, store);
        return;
    }
    CSafeFile safe(path);
    StoreInto(safe.File(), store);
    safe.Commit();
}
