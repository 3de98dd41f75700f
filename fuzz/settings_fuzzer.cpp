// Loads any bytes as the generator settings file, then uses the generator: no input may
// crash, hang, allocate beyond the file's size or reach undefined behaviour.
#include <climits>
#include <cstdint>
#include <string>

#include "equations/eqngen.h"
#include "equations/random.h"
#include "scratchfolder.h"

namespace {
constexpr const char* kSettingsFile = "mfalggen.plp";
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    EnterScratchFolder();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    WriteWholeFile(kSettingsFile, data, size);
    CEqnGen gen;
    gen.UpdateSettingsFile(1);
    g_random.m_nState = static_cast<std::uint32_t>(size);
    std::string text;
    for (const int target : {INT_MIN, -1, 0, 1, 24, 81, INT_MAX}) {
        gen.MakeEquation(target, text);
    }
    int value = 0;
    gen.MakeProblem(value, text);
    return 0;
}
