#pragma once
// The named layer table: layer numbers 0..31 with names, and masks built from names.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace vq::layers {

constexpr int kDefault = 0;
constexpr int kIgnoreRaycast = 2;
constexpr int kUI = 5;

/// The layer number of a name, or -1 when no layer has it.
int NameToLayer(std::string_view name);
/// The name of a layer number, or "" when unnamed.
const std::string& LayerToName(int layer);
/// A mask with a bit set for each named layer (unknown names add nothing).
std::uint32_t GetMask(std::initializer_list<std::string_view> names);
constexpr std::uint32_t kAll = 0xffffffffu;

}  // namespace vq::layers
