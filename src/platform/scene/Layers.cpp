/*
 * Maps layer names to numbers and back through one fixed table of 32 slots, and builds bit masks
 * from names by looking each one up. Slots without a name are skipped in lookups.
 */
#include "platform/scene/Layers.h"

#include <array>

namespace vq::layers {
namespace {

// The game's layers; the numbers are stable because saved scenes name layers, not numbers.
const std::array<std::string, 32>& Names() {
    static const std::array<std::string, 32> names = [] {
        std::array<std::string, 32> n{};
        n[0] = "Default";
        n[1] = "TransparentFX";
        n[2] = "Ignore Raycast";
        n[4] = "Water";
        n[5] = "UI";
        n[8] = "Zombie";
        n[9] = "Zombie_Raycast_Check";
        n[10] = "Player_Dont_Move_Block";
        n[11] = "Friend";
        n[12] = "PostProcessing";
        n[13] = "Player";
        n[14] = "Gun";
        n[15] = "Ragdoll";
        n[16] = "Enemy_Bullet";
        n[17] = "Wall";
        return n;
    }();
    return names;
}

}  // namespace

int NameToLayer(std::string_view name) {
    const auto& n = Names();
    for (int i = 0; i < 32; ++i)
        if (!n[i].empty() && n[i] == name) return i;
    return -1;
}

const std::string& LayerToName(int layer) {
    // The result is a reference, so the answer for an out-of-range number needs storage that
    // outlives the call.
    static const std::string empty;
    if (layer < 0 || layer >= 32) return empty;
    return Names()[layer];
}

std::uint32_t GetMask(std::initializer_list<std::string_view> names) {
    std::uint32_t mask = 0;
    // "Zombie" is 8 and "Wall" is 17, so naming both gives 256 + 131072 = 131328.
    for (auto name : names)
        if (int l = NameToLayer(name); l >= 0) mask |= 1u << l;
    return mask;
}

}  // namespace vq::layers
