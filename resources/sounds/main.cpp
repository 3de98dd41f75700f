// make-sounds DIR: synthesises every WAVE resource of the game as DIR/<id>.wav.
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "soundfile.h"
#include "soundtable.h"

int main(int argc, char** argv) {
    // Exit status is 2 for a usage error, 1 for a failed write, and 0 once every entry is written.
    if (argc != 2) {
        std::fprintf(stderr, "usage: make-sounds DIR\n");
        return 2;
    }
    const std::filesystem::path dir(argv[1]);
    std::error_code error;
    // The error is ignored: if the directory cannot be made, the first WriteFile fails and reports
    // it.
    std::filesystem::create_directories(dir, error);
    for (const WaveEntry& entry : WaveTable()) {
        const auto path = dir / (std::to_string(entry.id) + ".wav");
        // Stops at the first failing file; files already written stay.
        if (!WriteFile(path, EncodeWave(Synthesise(entry)))) {
            std::fprintf(stderr, "make-sounds: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
