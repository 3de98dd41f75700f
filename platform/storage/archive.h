#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>
#include <vector>

class CFile;

// The end of the data or a malformed value met while loading, or a failed write while storing.
class CArchiveException : public std::exception {
public:
    enum Cause { endOfFile, badData, writeFailed };
    explicit CArchiveException(Cause cause, int nOsError = 0)
        : m_cause(cause), m_lOsError(nOsError) {}
    const char* what() const noexcept override { return "archive error"; }
    Cause m_cause;
    int m_lOsError;  // the system's error number behind a failed write, else 0
};

// Binary archive over a file, little-endian, fields without gaps:
//   int32  four bytes, two's complement
//   byte   one byte
//   string length prefix, then one byte a character (Windows-1252), no terminator. The prefix
//          is one byte below 255; else 0xFF and a 16-bit length below 0xFFFE; else 0xFF,
//          0xFFFF and a 32-bit length. A 16-bit 0xFFFE (a wide-character string) loads as
//          badData.
// A loading archive reads from the file's current position and never allocates more than
// the bytes the file still holds. A value whose bytes run out is an endOfFile error and is left
// as it was: a number, a byte or a part of a length prefix leaves its bytes unread, while a
// string whose length reaches past the end reads on to the end of the file, so whatever is read
// next meets the end of the file too. A file error (CFileException) passes through unchanged.
class CArchive {
public:
    enum Mode { store = 0, load = 1 };
    static constexpr std::size_t kBufferSize = 4096;

    CArchive(CFile* pFile, Mode mode);
    ~CArchive();  // flushes a storing archive that was not closed, ignoring errors
    CArchive(const CArchive&) = delete;
    CArchive& operator=(const CArchive&) = delete;

    bool IsStoring() const { return m_mode == store; }
    bool IsLoading() const { return m_mode == load; }

    CArchive& operator<<(std::int32_t value);
    CArchive& operator<<(std::uint8_t value);
    CArchive& operator<<(char value);
    CArchive& operator<<(const std::string& value);
    CArchive& operator>>(std::int32_t& value);
    CArchive& operator>>(std::uint8_t& value);
    CArchive& operator>>(char& value);
    CArchive& operator>>(std::string& value);

    // Writes what a storing archive holds to the file; throws CArchiveException on failure.
    void Flush();
    void Close();
    // True once a load has thrown a CArchiveException. The records swallow such errors, so
    // whoever handed them the archive asks here whether the file was whole.
    bool LoadFailed() const { return m_bLoadFailed; }

private:
    std::uint64_t ReadLength();
    std::uint64_t BytesLeft() const;
    // Reads more of the file behind the unread bytes; false at the end of the file.
    bool FillBuffer();
    void ReadValue(void* out, std::size_t count);
    void ReadBytes(void* out, std::size_t count);
    void SkipToEnd();
    [[noreturn]] void FailLoad(CArchiveException::Cause cause);
    void WriteBytes(const void* data, std::size_t count);

    CFile* m_pFile;
    Mode m_mode;
    bool m_bClosed = false;
    bool m_bLoadFailed = false;
    std::vector<std::uint8_t> m_buffer;
    std::size_t m_nReadPos = 0;  // loading: the unread bytes are [m_nReadPos, m_nReadEnd)
    std::size_t m_nReadEnd = 0;
};
