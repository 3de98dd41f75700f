/*
 * Serialises 32-bit integers, bytes and length-prefixed strings to and from a CFile through a
 * buffer of kBufferSize bytes. Storing appends to the buffer and writes it out whenever it is
 * full, and at Flush or Close. Loading keeps the unread bytes between m_nReadPos and m_nReadEnd
 * and tops the buffer up from the file as values need more. Every load failure goes through
 * FailLoad, which records it for LoadFailed before it throws.
 */
#include "platform/storage/archive.h"

#include <algorithm>
#include <cstring>

#include "platform/storage/file.h"
#include "platform/storage/littleendian.h"

namespace {

// A first prefix byte of 0xFF means a 16-bit length follows.
constexpr std::uint8_t kLongLength = 0xFF;
constexpr std::uint16_t kWideMarker = 0xFFFE;  // a wide-character string, which we never write
// A 16-bit 0xFFFF means a 32-bit length follows.
constexpr std::uint16_t kHugeLength = 0xFFFF;

}  // namespace

CArchive::CArchive(CFile* pFile, Mode mode) : m_pFile(pFile), m_mode(mode) {
    if (IsLoading()) {
        // Loading needs the whole buffer addressable, since FillBuffer reads straight into it.
        // Storing appends with insert, so it needs only the capacity.
        m_buffer.resize(kBufferSize);
    } else {
        m_buffer.reserve(kBufferSize);
    }
}

CArchive::~CArchive() {
    // Close may throw when its final write fails, and an exception must not leave a destructor.
    // Flush turns file errors into CArchiveException, so this single catch covers them.
    try {
        Close();
    } catch (const CArchiveException&) {
    }
}

CArchive& CArchive::operator<<(std::int32_t value) {
    std::uint8_t bytes[4];
    // The cast keeps the two's-complement bits, so -1 is stored as FF FF FF FF.
    WriteLittleEndian(static_cast<std::uint32_t>(value), bytes);
    WriteBytes(bytes, sizeof bytes);
    return *this;
}

CArchive& CArchive::operator<<(std::uint8_t value) {
    WriteBytes(&value, 1);
    return *this;
}

CArchive& CArchive::operator<<(char value) {
    return *this << static_cast<std::uint8_t>(value);
}

CArchive& CArchive::operator<<(const std::string& value) {
    const std::size_t length = value.size();
    // The longest prefix has 32 bits, so a longer string cannot be described.
    if (length > UINT32_MAX) {
        throw CArchiveException(CArchiveException::badData);
    }
    // For example, 300 characters give FF 2C 01, and 70000 give FF FF FF 70 11 01 00.
    if (length < kLongLength) {
        *this << static_cast<std::uint8_t>(length);
    } else {
        *this << kLongLength;
        std::uint8_t bytes[4];
        // The 16-bit form stays below 0xFFFE, so lengths 65534 and 65535 take the 32-bit form and
        // never collide with the two markers.
        if (length < kWideMarker) {
            WriteLittleEndian(static_cast<std::uint16_t>(length), bytes);
            WriteBytes(bytes, 2);
        } else {
            WriteLittleEndian(kHugeLength, bytes);
            WriteBytes(bytes, 2);
            WriteLittleEndian(static_cast<std::uint32_t>(length), bytes);
            WriteBytes(bytes, 4);
        }
    }
    WriteBytes(value.data(), length);
    return *this;
}

CArchive& CArchive::operator>>(std::int32_t& value) {
    std::uint8_t bytes[4];
    ReadValue(bytes, sizeof bytes);
    value = static_cast<std::int32_t>(ReadLittleEndian<std::uint32_t>(bytes));
    return *this;
}

CArchive& CArchive::operator>>(std::uint8_t& value) {
    ReadValue(&value, 1);
    return *this;
}

CArchive& CArchive::operator>>(char& value) {
    std::uint8_t byte;
    *this >> byte;
    value = static_cast<char>(byte);
    return *this;
}

// A length past the end is taken as the framework's reader takes it: it reads what there is,
// to the end of the file, and only then fails.
CArchive& CArchive::operator>>(std::string& value) {
    const std::uint64_t length = ReadLength();
    // Checking before the allocation keeps a damaged prefix such as FF FF FF FF FF FF FF from
    // reserving 4 GB.
    if (length > BytesLeft()) {
        // Later reads then meet the end of the file too, rather than reading the string's bytes as
        // values.
        SkipToEnd();
        FailLoad(CArchiveException::endOfFile);
    }
    std::string text(static_cast<std::size_t>(length), '\0');
    ReadBytes(text.data(), text.size());
    value = std::move(text);
    return *this;
}

std::uint64_t CArchive::ReadLength() {
    std::uint8_t shortLength;
    *this >> shortLength;
    if (shortLength < kLongLength) {
        return shortLength;
    }
    std::uint8_t bytes[4];
    ReadValue(bytes, 2);
    const auto length = ReadLittleEndian<std::uint16_t>(bytes);
    // This format stores no wide-character strings, so this marker counts as malformed data.
    if (length == kWideMarker) {
        FailLoad(CArchiveException::badData);
    }
    if (length < kHugeLength) {
        return length;
    }
    ReadValue(bytes, 4);
    return ReadLittleEndian<std::uint32_t>(bytes);
}

std::uint64_t CArchive::BytesLeft() const {
    const std::uint64_t length = m_pFile->GetLength();
    const std::uint64_t position = m_pFile->GetPosition();
    // A position past the end, after a seek, counts as 0 bytes left instead of wrapping around.
    const std::uint64_t inFile = length > position ? length - position : 0;
    // Bytes already read into the buffer but not yet consumed still count as unread.
    return inFile + (m_nReadEnd - m_nReadPos);
}

void CArchive::Flush() {
    if (!IsStoring() || m_buffer.empty()) {
        return;
    }
    try {
        m_pFile->Write(m_buffer.data(), m_buffer.size());
    } catch (const CFileException& error) {
        // The failed bytes are dropped, so a later Flush does not write them a second time behind
        // whatever did reach the file.
        m_buffer.clear();
        throw CArchiveException(CArchiveException::writeFailed, error.m_lOsError);
    }
    m_buffer.clear();
}

void CArchive::Close() {
    if (m_bClosed) {
        return;
    }
    // Marked closed before flushing, so a Flush that throws is not tried again by the destructor.
    m_bClosed = true;
    Flush();
}

// All of the value's bytes or none: bytes that cannot make a whole value stay unread.
void CArchive::ReadValue(void* out, std::size_t count) {
    if (!IsLoading()) {
        throw CArchiveException(CArchiveException::badData);
    }
    // FillBuffer keeps the unread bytes, so on a false return they stay unread, and a later read
    // finds them again.
    while (m_nReadEnd - m_nReadPos < count) {
        if (!FillBuffer()) {
            FailLoad(CArchiveException::endOfFile);
        }
    }
    std::memcpy(out, m_buffer.data() + m_nReadPos, count);
    m_nReadPos += count;
}

void CArchive::ReadBytes(void* out, std::size_t count) {
    auto* target = static_cast<std::uint8_t*>(out);
    while (count > 0) {
        // Only a string's body comes here, already checked against BytesLeft, so it is read in
        // chunks without needing to fit in the buffer.
        if (m_nReadPos == m_nReadEnd && !FillBuffer()) {
            FailLoad(CArchiveException::endOfFile);
        }
        const std::size_t chunk = std::min(count, m_nReadEnd - m_nReadPos);
        std::memcpy(target, m_buffer.data() + m_nReadPos, chunk);
        m_nReadPos += chunk;
        target += chunk;
        count -= chunk;
    }
}

bool CArchive::FillBuffer() {
    // Moves the unread tail to the front, so the read below fills all the rest of the buffer.
    std::memmove(m_buffer.data(), m_buffer.data() + m_nReadPos, m_nReadEnd - m_nReadPos);
    m_nReadEnd -= m_nReadPos;
    m_nReadPos = 0;
    const std::size_t count = m_pFile->Read(m_buffer.data() + m_nReadEnd, kBufferSize - m_nReadEnd);
    m_nReadEnd += count;
    // Zero only at the end of the file; read errors throw CFileException out of CFile::Read.
    return count > 0;
}

void CArchive::SkipToEnd() {
    m_pFile->SeekToEnd();
    // Buffered bytes are discarded along with the file's remaining bytes.
    m_nReadPos = m_nReadEnd;
}

void CArchive::FailLoad(CArchiveException::Cause cause) {
    // Set before throwing, so LoadFailed still reports the failure after a record has caught the
    // exception.
    m_bLoadFailed = true;
    throw CArchiveException(cause);
}

void CArchive::WriteBytes(const void* data, std::size_t count) {
    // Writing to a loading archive, or after Close, counts as bad data.
    if (!IsStoring() || m_bClosed) {
        throw CArchiveException(CArchiveException::badData);
    }
    const auto* source = static_cast<const std::uint8_t*>(data);
    while (count > 0) {
        // Flushing only a full buffer, before the next append, keeps m_buffer at kBufferSize bytes
        // or fewer.
        if (m_buffer.size() == kBufferSize) {
            Flush();
        }
        const std::size_t chunk = std::min(count, kBufferSize - m_buffer.size());
        m_buffer.insert(m_buffer.end(), source, source + chunk);
        source += chunk;
        count -= chunk;
    }
}
