// Writes every numbered sound as <folder>/<number>.wav, or prints the number list (--index).
#include <cstdio>
#include <filesystem>
#include <string>

#include "SoundCatalog.h"
#include "WavFile.h"

// Returns 2 for wrong usage, 1 when the folder or a file cannot be written and 0 on success.
int main(int argc, char** argv) {
    using namespace vq::synth;
    if (argc != 2) {
        std::fprintf(stderr, "usage: sound_synth <output folder> | --index\n");
        return 2;
    }
    const std::string target = argv[1];
    // Tested before the folder is created, or the option would be taken for a folder name.
    if (target == "--index") {
        std::fputs(IndexMarkdown().c_str(), stdout);
        return 0;
    }
    std::error_code error;
    std::filesystem::create_directories(target, error);
    // A folder that already exists is not an error here.
    if (error) {
        std::fprintf(stderr, "sound_synth: cannot create %s: %s\n", target.c_str(), error.message().c_str());
        return 1;
    }
    for (const SoundEntry& entry : SoundCatalog()) {
        const std::string path = target + "/" + std::to_string(entry.number) + ".wav";
        // Stops at the first failure; sounds written before it stay in the folder.
        if (!WriteWav(path, RenderSound(entry))) {
            std::fprintf(stderr, "sound_synth: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
