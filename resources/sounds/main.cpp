// Placeholder silent sounds of the right sizes until the synthesis lands.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

namespace {
struct Wave {
    int id;
    int bytes;
    int rate;
};

constexpr Wave kWaves[] = {
    {190, 5313, 22253},  {191, 2748, 22253},   {192, 1588, 22253},  {193, 1324, 22253},
    {194, 2572, 22253},  {195, 1476, 22253},   {196, 1388, 22253},  {197, 2172, 22253},
    {198, 1748, 22253},  {199, 1412, 22253},   {200, 2380, 22253},  {212, 2220, 22253},
    {213, 4858, 22253},  {214, 7617, 22254},   {215, 9752, 22253},  {216, 5180, 22253},
    {217, 4440, 22253},  {218, 3388, 22253},   {219, 3110, 22253},  {220, 2998, 22253},
    {221, 3220, 22253},  {222, 1708, 22253},   {224, 1524, 22253},  {225, 1620, 22253},
    {226, 2373, 22253},  {227, 9558, 22253},   {323, 47067, 44100}, {327, 23031, 44100},
    {328, 87041, 44100}, {329, 81548, 44100},  {330, 51612, 44100}, {331, 64467, 44100},
    {332, 105605, 44100},
};

void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) {
        out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    }
}
void Put16(std::vector<std::uint8_t>& out, std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}
}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make-sounds DIR\n");
        return 2;
    }
    const std::filesystem::path dir(argv[1]);
    std::filesystem::create_directories(dir);
    for (const Wave& w : kWaves) {
        const auto samples = static_cast<std::uint32_t>(w.bytes - 44);
        std::vector<std::uint8_t> out{'R', 'I', 'F', 'F'};
        Put32(out, 36 + samples);
        out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
        Put32(out, 16);
        Put16(out, 1);
        Put16(out, 1);
        Put32(out, static_cast<std::uint32_t>(w.rate));
        Put32(out, static_cast<std::uint32_t>(w.rate));
        Put16(out, 1);
        Put16(out, 8);
        out.insert(out.end(), {'d', 'a', 't', 'a'});
        Put32(out, samples);
        out.resize(out.size() + samples, 128);
        std::ofstream file(dir / (std::to_string(w.id) + ".wav"), std::ios::binary);
        file.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
        if (!file) {
            return 1;
        }
    }
    return 0;
}
