// Reads any bytes through a loading archive as a sequence of values the input chooses, then
// stores the values read and reads them back: no input may crash, allocate beyond the file's
// size or reach undefined behaviour, and every value read must survive its round trip.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <variant>
#include <vector>

#include "platform/storage/archive.h"
#include "platform/storage/file.h"
#include "scratchfolder.h"

namespace {

constexpr const char* kDataFile = "archive.bin";
constexpr std::size_t kMaxValues = 64;

using Value = std::variant<std::int32_t, std::uint8_t, char, std::string>;

// Value kind by index: the order of the alternatives above.
Value Read(CArchive& ar, std::uint8_t kind) {
    switch (kind % 4) {
        case 0: {
            std::int32_t v = 0;
            ar >> v;
            return v;
        }
        case 1: {
            std::uint8_t v = 0;
            ar >> v;
            return v;
        }
        case 2: {
            char v = 0;
            ar >> v;
            return v;
        }
        default: {
            std::string v;
            ar >> v;
            return v;
        }
    }
}

// Reads one value for each kind until the archive reports an error.
std::vector<Value> ReadAll(const std::vector<std::uint8_t>& kinds) {
    std::vector<Value> values;
    CFile file;
    if (!file.Open(kDataFile, CFile::modeRead)) {
        std::abort();
    }
    CArchive ar(&file, CArchive::load);
    try {
        for (const std::uint8_t kind : kinds) {
            values.push_back(Read(ar, kind));
        }
    } catch (const CArchiveException&) {
    }
    return values;
}

void StoreAll(const std::vector<Value>& values) {
    CFile file;
    if (!file.Open(kDataFile, CFile::modeCreate | CFile::modeWrite)) {
        std::abort();
    }
    CArchive ar(&file, CArchive::store);
    for (const Value& value : values) {
        std::visit([&ar](const auto& v) { ar << v; }, value);
    }
    ar.Close();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    EnterScratchFolder();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const std::vector<std::uint8_t> kinds =
        input.ConsumeBytes<std::uint8_t>(input.ConsumeIntegralInRange<std::size_t>(0, kMaxValues));
    const std::vector<std::uint8_t> bytes = input.ConsumeRemainingBytes<std::uint8_t>();
    WriteWholeFile(kDataFile, bytes.data(), bytes.size());
    const std::vector<Value> values = ReadAll(kinds);

    std::vector<std::uint8_t> readKinds;
    for (const Value& value : values) {
        readKinds.push_back(static_cast<std::uint8_t>(value.index()));
    }
    WriteWholeFile(kDataFile, nullptr, 0);
    StoreAll(values);
    if (ReadAll(readKinds) != values) {
        std::abort();
    }
    return 0;
}
