#include "scratchfolder.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

char g_scratch[] = "/tmp/munchy-fuzz-XXXXXX";

void RemoveScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(g_scratch, ignored);
}

}  // namespace

void EnterScratchFolder() {
    if (::mkdtemp(g_scratch) == nullptr || ::chdir(g_scratch) != 0) {
        std::abort();
    }
    std::atexit(RemoveScratchFolder);
}

void WriteWholeFile(const char* fileName, const std::uint8_t* data, std::size_t size) {
    ::unlink(fileName);
    std::ofstream out(fileName, std::ios::binary);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}
