#pragma once
// FNV-1a, 64 bits: a fingerprint of bytes that stays the same from run to run.
#include <cstddef>
#include <cstdint>

namespace vq {

class NavHash {
public:
    void Add(const void* data, std::size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) {
            value_ ^= bytes[i];
            value_ *= 0x100000001b3ull;
        }
    }
    template <typename T>
    void Add(const T& value) { Add(&value, sizeof value); }
    std::uint64_t Value() const { return value_; }

private:
    std::uint64_t value_ = 0xcbf29ce484222325ull;
};

}  // namespace vq
