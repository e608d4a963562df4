// ui_atlas <sprites folder> <output root>: draws every sprite file's shapes and writes one
// picture and index per atlas. Problems in a file are reported and the rest is still drawn.
#include <algorithm>
#include <filesystem>
#include <iostream>
#include <map>
#include <set>

#include "AtlasWriter.h"
#include "SpriteSheet.h"
#include "platform/resources/Resources.h"

// Reads and merges all files before writing anything, since several files may add to one atlas.
// Returns 2 for wrong usage, 1 if the folder can't be read or an atlas can't be written, and
// otherwise 0, even when problems in sprite files were reported.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: ui_atlas <sprites folder> <output root>\n";
        return 2;
    }
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(argv[1], ec)) {
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    }
    // If the folder can't be opened, the iterator equals the end and the loop is skipped, so the
    // error is picked up here.
    if (ec) {
        std::cerr << "ui_atlas: cannot read " << argv[1] << ": " << ec.message() << "\n";
        return 1;
    }
    // Directory order is unspecified. Sorting makes it predictable which file wins a duplicate
    // name and in what order sprites reach the packer.
    std::sort(files.begin(), files.end());

    std::map<std::string, ui_atlas::SpriteSheet> atlases;
    std::map<std::string, std::set<std::string>> names;
    std::vector<std::string> problems;
    for (const auto& path : files) {
        std::optional<std::string> text = vq::resources::ReadFile(path.string());
        ui_atlas::SpriteSheet sheet;
        if (!text) {
            problems.push_back(path.filename().string() + ": cannot be read");
            continue;
        }
        if (!ui_atlas::ParseSpriteSheet(*text, path.filename().string(), sheet, problems)) continue;
        ui_atlas::LoadSpritePictures(argv[1], sheet, problems);
        // Creates the atlas on first use; later files with the same atlas name add to it.
        ui_atlas::SpriteSheet& atlas = atlases[sheet.atlas];
        atlas.atlas = sheet.atlas;
        for (auto& sprite : sheet.sprites) {
            // insert reports false for a name already taken, so the first sprite stays.
            if (!names[sheet.atlas].insert(sprite.name).second) {
                problems.push_back(path.filename().string() + ": sprite \"" + sprite.name + "\" already drawn in " +
                                   sheet.atlas + ", this one is left out");
                continue;
            }
            atlas.sprites.push_back(std::move(sprite));
        }
    }
    for (const std::string& problem : problems) std::cerr << "ui_atlas: " << problem << "\n";

    int failures = 0;
    for (const auto& [name, atlas] : atlases) {
        std::string error;
        if (!ui_atlas::WriteAtlas(argv[2], atlas, error)) {
            std::cerr << "ui_atlas: " << error << "\n";
            // A failed atlas is counted, and the remaining ones are still written.
            ++failures;
        } else {
            std::cout << "ui_atlas: " << name << ": " << atlas.sprites.size() << " sprites\n";
        }
    }
    return failures == 0 ? 0 : 1;
}
