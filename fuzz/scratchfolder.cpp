#include "scratchfolder.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

// In memory where the machine has it: the state file's safe write syncs to disk, which would
// otherwise cost most of each run.
char g_shmScratch[] = "/dev/shm/munchy-fuzz-XXXXXX";
char g_tmpScratch[] = "/tmp/munchy-fuzz-XXXXXX";
const char* g_scratch = nullptr;

void RemoveScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(g_scratch, ignored);
}

}  // namespace

void EnterScratchFolder() {
    g_scratch = ::mkdtemp(g_shmScratch);
    if (g_scratch == nullptr) {
        g_scratch = ::mkdtemp(g_tmpScratch);
    }
    if (g_scratch == nullptr || ::chdir(g_scratch) != 0) {
        std::abort();
    }
    std::atexit(RemoveScratchFolder);
}

void WriteWholeFile(const char* fileName, const std::uint8_t* data, std::size_t size) {
    ::unlink(fileName);
    std::ofstream out(fileName, std::ios::binary);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}
