#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>

// A failed read, write or status change of an open file.
class CFileException : public std::exception {
public:
    explicit CFileException(int nOsError = 0) : m_lOsError(nOsError) {}
    const char* what() const noexcept override { return "file error"; }
    int m_lOsError;  // the system's error number (errno), 0 when there is none
};

// The file status of the platform. The attribute byte carries read-only as the file's write
// permission bits; hidden has no counterpart here and is ignored.
struct CFileStatus {
    std::int64_t m_mtime = 0;  // seconds; 0 in SetStatus leaves the time stamps alone
    std::uint64_t m_size = 0;
    std::uint8_t m_attribute = 0;
};

class CFile {
public:
    enum OpenFlags : unsigned {
        modeRead = 0x0000,
        modeWrite = 0x0001,
        modeReadWrite = 0x0002,
        modeCreate = 0x1000,
        modeNoTruncate = 0x2000,
    };
    enum Attribute : std::uint8_t {
        normal = 0x00,
        readOnly = 0x01,
        hidden = 0x02,
    };

    CFile() = default;
    ~CFile();  // closes an open file, never throws
    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;

    // False when the file cannot be opened; never throws. With modeCreate a missing file is
    // created; an existing one is never truncated here, whatever the flags say.
    bool Open(const std::string& path, unsigned flags);
    // Creates and opens a new file for reading and writing under a name made from `path`, whose
    // last six characters must be "XXXXXX" and are replaced; readable and writable by the owner
    // only. False when no file could be made.
    bool CreateUnique(std::string& path);
    // Creates and opens a file for reading and writing that must not exist yet, with the
    // permissions a plain create gives. False when the name is taken or no file could be made.
    bool CreateNew(const std::string& path);
    bool IsOpen() const { return m_fd >= 0; }

    // Both throw CFileException on a failure; Read returns fewer bytes at the end of the file.
    std::size_t Read(void* buffer, std::size_t count);
    void Write(const void* buffer, std::size_t count);
    std::uint64_t GetLength() const;
    std::uint64_t GetPosition() const;
    void SeekToBegin();
    void SeekToEnd();
    void Flush();
    // Waits until the data written has reached the disk; throws CFileException on a failure.
    void Sync();
    void Close();  // throws CFileException when the close reports an error
    void Abort();  // closes and ignores every error

    bool GetStatus(CFileStatus& status) const;
    static bool GetStatus(const std::string& path, CFileStatus& status);
    // Applies the read-only attribute by name; throws CFileException on a failure.
    static void SetStatus(const std::string& path, const CFileStatus& status);

private:
    int m_fd = -1;
};
