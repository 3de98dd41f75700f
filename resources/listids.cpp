// Run by CMake while it configures the build: prints the resource ids of
// platform/services/resourceids.h, pictures after "pictures:" and sounds after "waves:", so the
// build never keeps a list of its own.
#include <cstdio>

#include "platform/services/resourceids.h"

int main() {
    std::printf("pictures:");
    for (const PictureRun& run : kAllPictures) {
        for (int frame = 0; frame < run.frames; ++frame) {
            std::printf(" %d", run.Frame(frame));
        }
    }
    std::printf("\nwaves:");
    for (const int id : kAllWaves) {
        std::printf(" %d", id);
    }
    std::printf("\n");
    return 0;
}
