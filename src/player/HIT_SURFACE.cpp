/*
 * Decides what a struck collider is made of, and names the mark that goes with it. Hit_Surface_Of
 * tries the collider's own material text first, then the names of its object and each parent going
 * upwards, and settles on stone when none of them says anything. Both lookups write their result
 * only on a match and report success by their return value.
 */
#include "player/HIT_SURFACE.h"

#include <array>
#include <cctype>
#include <string>
#include <utility>

#include "platform/components/Collider.h"
#include "platform/scene/GameObject.h"

namespace {

// Words of map objects' names and what such things are made of.
constexpr std::array<std::pair<std::string_view, HIT_SURFACE>, 24> kNameWords{{
    {"car", HIT_SURFACE::METAL},     {"bus", HIT_SURFACE::METAL},      {"dumpster", HIT_SURFACE::METAL},
    {"barrier", HIT_SURFACE::METAL}, {"lamp", HIT_SURFACE::METAL},     {"rack", HIT_SURFACE::METAL},
    {"forklift", HIT_SURFACE::METAL}, {"tank", HIT_SURFACE::METAL},    {"vent", HIT_SURFACE::METAL},
    {"pipe", HIT_SURFACE::METAL},    {"antenna", HIT_SURFACE::METAL},  {"ac", HIT_SURFACE::METAL},
    {"server", HIT_SURFACE::METAL},  {"container", HIT_SURFACE::METAL}, {"door", HIT_SURFACE::METAL},
    {"fence", HIT_SURFACE::METAL},   {"crate", HIT_SURFACE::WOOD},     {"pallet", HIT_SURFACE::WOOD},
    {"cross", HIT_SURFACE::WOOD},    {"tree", HIT_SURFACE::WOOD},      {"bench", HIT_SURFACE::WOOD},
    {"plank", HIT_SURFACE::WOOD},    {"coffin", HIT_SURFACE::WOOD},    {"zombie", HIT_SURFACE::FLESH},
}};

/// The first word of `name` (split at '_', ' ' and digits) that the table knows.
bool Surface_By_Name(std::string_view name, HIT_SURFACE& surface) {
    std::string word;
    for (std::size_t i = 0; i <= name.size(); ++i) {
        // One pass beyond the end supplies a '_' so that a word ending the name is looked up too.
        char c = i < name.size() ? name[i] : '_';
        if (std::isalpha(static_cast<unsigned char>(c))) {
            word += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            continue;
        }
        // Only whole words match, in the order they stand in the name: "Crate_03" gives "crate" at
        // the '_' and is WOOD, while "Crates" finds nothing.
        for (const auto& [known, kind] : kNameWords)
            if (word == known) {
                surface = kind;
                return true;
            }
        word.clear();
    }
    return false;
}

}  // namespace

// The match is exact and case-sensitive, so "Metal" or an empty text returns false and leaves
// `surface` as it was.
bool Hit_Surface_Named(std::string_view name, HIT_SURFACE& surface) {
    constexpr std::array<std::pair<std::string_view, HIT_SURFACE>, 4> kNames{{
        {"stone", HIT_SURFACE::STONE}, {"metal", HIT_SURFACE::METAL}, {"wood", HIT_SURFACE::WOOD}, {"flesh", HIT_SURFACE::FLESH}}};
    for (const auto& [known, kind] : kNames)
        if (name == known) {
            surface = kind;
            return true;
        }
    return false;
}

HIT_SURFACE Hit_Surface_Of(const vq::Collider& collider) {
    HIT_SURFACE surface = HIT_SURFACE::STONE;
    if (Hit_Surface_Named(collider.material(), surface)) return surface;
    // The nearest name wins: a "door" under a "tree" is METAL.
    for (const vq::Transform* t = &collider.transform(); t; t = t->parent())
        if (Surface_By_Name(t->gameObject().name(), surface)) return surface;
    return HIT_SURFACE::STONE;
}

const char* Hit_Surface_Mark_Name(HIT_SURFACE surface) {
    switch (surface) {
    case HIT_SURFACE::METAL: return "Metal";
    case HIT_SURFACE::WOOD: return "Wood";
    case HIT_SURFACE::FLESH: return "Flesh";
    // STONE shares the final return, which also gives every path a valid string.
    case HIT_SURFACE::STONE: break;
    }
    return "Stone";
}
