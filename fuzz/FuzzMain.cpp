// The one main of every harness. With paths as arguments it replays each file
// (a directory: each file in it, sorted) through the harness, which is how the
// test suite keeps every corpus file passing. Without arguments it reads one
// input from standard input, the way AFL++ runs a program built with afl-g++
// in its fork-server mode.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

void run(const std::vector<char>& input) {
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
}

bool replay(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream)
        return false;
    run(std::vector<char>(std::istreambuf_iterator<char>(stream), {}));
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::vector<char> input(std::istreambuf_iterator<char>(std::cin), {});
        run(input);
        return 0;
    }
    int replayed = 0;
    for (int index = 1; index < argc; ++index) {
        const std::filesystem::path path = argv[index];
        std::vector<std::filesystem::path> files;
        if (std::filesystem::is_directory(path)) {
            for (const auto& entry : std::filesystem::directory_iterator(path))
                if (entry.is_regular_file())
                    files.push_back(entry.path());
            std::ranges::sort(files);
        } else {
            files.push_back(path);
        }
        for (const auto& file : files) {
            if (!replay(file)) {
                std::fprintf(stderr, "cannot read %s\n", file.c_str());
                return 1;
            }
            ++replayed;
        }
    }
    std::printf("%d inputs replayed\n", replayed);
    return replayed > 0 ? 0 : 1;
}
