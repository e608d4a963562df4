#pragma once
// Log lines about an object begin with its name in square brackets: "[Zombie] ...".
#include <string>
#include <string_view>

namespace vq {

inline std::string LogLine(std::string_view owner, std::string_view text) {
    std::string line;
    line.reserve(owner.size() + text.size() + 3);
    return line.append("[").append(owner).append("] ").append(text);
}

}  // namespace vq
