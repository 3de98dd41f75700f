// Loads any bytes as the generator settings file, then uses the generator: no input may
// crash, hang, allocate beyond the file's size or reach undefined behaviour.
#include <unistd.h>

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include "equations/eqngen.h"
#include "equations/random.h"

namespace {

char g_scratch[] = "/tmp/munchy-fuzz-XXXXXX";

void RemoveScratchFolder() {
    ::unlink("mfalggen.plp");
    ::rmdir(g_scratch);
}

// Corpus paths given to the fuzzer must be absolute, since the current directory changes.
void EnterScratchFolder() {
    if (::mkdtemp(g_scratch) == nullptr || ::chdir(g_scratch) != 0) {
        std::abort();
    }
    std::atexit(RemoveScratchFolder);
}

void WriteSettingsFile(const std::uint8_t* data, std::size_t size) {
    ::unlink("mfalggen.plp");
    std::ofstream out("mfalggen.plp", std::ios::binary);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    EnterScratchFolder();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    WriteSettingsFile(data, size);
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
