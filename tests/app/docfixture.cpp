/*
 * Gives document tests file helpers for the fixture's folder, and builds the exact bytes the
 * archive writes, so tests can compare files byte for byte. Strings are written as one length byte
 * followed by their characters, and ints as four bytes, lowest first. StateFile strings those
 * together: two fixed strings, each table entry, then the Play Hard flag. Overlay gives the bytes
 * a file holds after a shorter or longer record is written over it without truncating it.
 */
#include "docfixture.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

// A file that cannot be opened yields an empty vector, because the stream iterator then starts at
// end.
Bytes DocFixture::ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

void DocFixture::WriteBytes(const std::string& path, const Bytes& bytes) {
    // A file left read-only gets owner write first, so the truncating open below can succeed.
    if (fs::exists(path)) {
        MakeWritable(path);
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

bool DocFixture::IsReadOnly(const std::string& path) {
    const fs::perms perms = fs::status(path).permissions();
    // Read and execute bits are ignored; the file counts as read-only only when no write bit at
    // all is set.
    return (perms & (fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write)) ==
           fs::perms::none;
}

void DocFixture::MakeWritable(const std::string& path) {
    // Adds the owner write bit and keeps every other bit as it was.
    fs::permissions(path, fs::perms::owner_write, fs::perm_options::add);
}

std::vector<std::string> DocFixture::FileNames() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(m_dir.Path())) {
        names.push_back(entry.path().filename().string());
    }
    // Sorting makes two listings comparable whatever order the directory yields them in.
    std::sort(names.begin(), names.end());
    return names;
}

void DocFixture::RemoveFiles() const {
    for (const auto& entry : fs::directory_iterator(m_dir.Path())) {
        // Owner permissions are given back first, so entries a test stripped of them can still be
        // removed.
        fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(entry.path());
    }
}

void PutString(Bytes& bytes, const std::string& text) {
    // Only the low eight bits of the length are kept; "hello", for example, becomes 5 followed by
    // its five bytes.
    bytes.push_back(static_cast<std::uint8_t>(text.size()));
    bytes.insert(bytes.end(), text.begin(), text.end());
}

void PutInt(Bytes& bytes, std::int32_t value) {
    // The cast to unsigned keeps the shifts defined for negative values: 258 gives 02 01 00 00,
    // and -1 gives four FF bytes.
    const auto bits = static_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) {
        bytes.push_back(static_cast<std::uint8_t>(bits >> shift));
    }
}

Bytes StateFile(const std::vector<Entry>& entries, std::int32_t bPlayHard) {
    Bytes bytes;
    PutString(bytes,
              "Please do not change this file! Game state and other user information will be "
              "stored here. Data Begin: 076\\\\(9 %17%8x");
    PutString(bytes, "3\\\\|2 %1%34%%FFAA");
    for (const Entry& entry : entries) {
        PutString(bytes, entry.name);
        PutInt(bytes, entry.level);
        PutInt(bytes, entry.score);
    }
    PutInt(bytes, bPlayHard);
    return bytes;
}

Bytes DefaultStateFile() {
    // Five identical entries at level 1 with score 0, and Play Hard off.
    return StateFile(std::vector<Entry>(5, {"Lily P Toad", 1, 0}), 0);
}

Bytes Overlay(Bytes old, const Bytes& record) {
    // Record's bytes replace the start, and whatever of old lies past record's end stays: an old
    // file of 10 bytes under a record of 7 keeps its last 3 bytes.
    old.resize(std::max(old.size(), record.size()));
    std::copy(record.begin(), record.end(), old.begin());
    return old;
}
