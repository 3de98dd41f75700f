#pragma once

#include <string>

#include "platform/storage/file.h"

// A new version of a file, written so that a failure half way can never damage the old one: the
// new bytes are laid over a copy of the old file's bytes (a shorter write keeps the old tail) in
// a temporary file beside it, which Commit flushes to the disk and renames over the old file.
// Until Commit succeeds the old file stays exactly as it was; an uncommitted temporary file is
// removed when the object goes. A path that is a symbolic link is written through: the new
// file replaces the link's target, in the target's folder, and the link stays.
class CSafeFile {
public:
    // Throws CFileException when the temporary file cannot be made or filled.
    explicit CSafeFile(const std::string& path);
    ~CSafeFile();
    CSafeFile(const CSafeFile&) = delete;
    CSafeFile& operator=(const CSafeFile&) = delete;

    // The temporary file, positioned at its start.
    CFile& File() { return m_file; }
    // Throws CFileException on a failure, leaving the old file as it was. The new file gets the
    // old one's permission bits, or for a new file those a plain create gives.
    void Commit();

private:
    void CopyOldBytes();

    std::string m_path;
    std::string m_tempPath;
    CFile m_file;
    bool m_bCommitted = false;
};

// Copies the bytes of the file at `path` into a new file beside it (beside a link's target)
// named `path` + `suffix`, or with ".1", ".2", ... added when that name is taken: an earlier
// copy is never replaced. Returns the copy's absolute path; throws CFileException when no copy
// could be made, leaving none behind.
std::string KeepCopy(const std::string& path, const std::string& suffix);
// The file a path stands for: a symbolic link's final target (absolute), else the path itself.
std::string FollowLinks(const std::string& path);
// The path from the root, without "." or ".." steps; links are not followed.
std::string AbsolutePath(const std::string& path);
// The folder that holds the file at `path`: "." for a bare name.
std::string FolderOf(const std::string& path);
