#pragma once
// AES-256-CBC with PKCS#7 padding, strict Base64, hex and UTF-8 checks over plain byte vectors.
// Nothing here throws: failures come back as a CryptoError.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vq {

using Bytes = std::vector<std::uint8_t>;

enum class CryptoError { None, BadKeySize, BadIvSize, BadLength, BadPadding, Backend };

/// Output bytes, or the reason there are none.
struct CryptoResult {
    Bytes bytes;
    CryptoError error = CryptoError::None;
    bool Ok() const { return error == CryptoError::None; }
};

class Crypto {
public:
    static constexpr std::size_t KeySize = 32;
    static constexpr std::size_t IvSize = 16;
    static constexpr std::size_t BlockSize = 16;

    /// One reusable cipher: every call sets its key and IV afresh. Not for concurrent use.
    Crypto();
    ~Crypto();
    Crypto(const Crypto&) = delete;
    Crypto& operator=(const Crypto&) = delete;

    /// Always adds padding, so the output is the input rounded up to the next whole block.
    CryptoResult Encrypt(const Bytes& plain, const Bytes& key, const Bytes& iv);
    /// The input must be whole blocks (at least one) whose last block carries valid padding.
    CryptoResult Decrypt(const Bytes& cipher, const Bytes& key, const Bytes& iv);

    /// Standard alphabet with '=' padding, no line breaks.
    static std::string Base64Encode(const Bytes& bytes);
    /// Nothing for text that is not canonical Base64 (wrong length, other characters,
    /// misplaced padding, stray bits in the last character, white space).
    static std::optional<Bytes> Base64Decode(std::string_view text);
    /// Nothing unless the text is an even number of hex digits.
    static std::optional<Bytes> HexDecode(std::string_view text);
    /// Well-formed UTF-8: no overlong forms, surrogates or code points above U+10FFFF.
    static bool IsValidUtf8(std::string_view text);

    static const char* ErrorText(CryptoError error);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace vq
