#include "scratchfolder.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>

namespace {

char g_scratch[] = "/tmp/munchy-fuzz-XXXXXX";
const char* g_fileName = nullptr;

void RemoveScratchFolder() {
    ::unlink(g_fileName);
    ::rmdir(g_scratch);
}

}  // namespace

void EnterScratchFolder(const char* fileName) {
    g_fileName = fileName;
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
