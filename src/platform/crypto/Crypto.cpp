/*
 * Encrypts and decrypts whole buffers through OpenSSL's EVP interface and converts bytes to and
 * from text. Encrypt and Decrypt differ only in the direction flag they hand to Impl::Run, which
 * checks the sizes, sets up the one cipher context kept between calls, and returns either the
 * output or an error with empty bytes. The Base64, hex and UTF-8 routines are static and share
 * nothing but constant tables, so they need no cipher and no order of calls.
 */
#include "platform/crypto/Crypto.h"

#include <openssl/err.h>
#include <openssl/evp.h>

#include <algorithm>
#include <array>
#include <climits>

namespace vq {
namespace {

// A character's position is its 6-bit value. Base64Encode indexes this text directly and the
// decoding table is built from it, so its order fixes both directions.
constexpr char kBase64Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Value of each Base64 character, or -1.
constexpr std::array<int, 256> Base64Values() {
    std::array<int, 256> values{};
    // Bytes outside the alphabet stay at -1, '=' among them, which is how Base64Decode notices
    // padding in the wrong place.
    for (int& v : values) v = -1;
    for (int i = 0; i < 64; ++i) values[static_cast<unsigned char>(kBase64Alphabet[i])] = i;
    return values;
}
constexpr std::array<int, 256> kBase64Values = Base64Values();

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

// Owns the OpenSSL context for as long as the Crypto lives. If it could not be created it stays
// null, which Run reports as Backend; freeing null does nothing.
struct Crypto::Impl {
    EVP_CIPHER_CTX* context = EVP_CIPHER_CTX_new();
    ~Impl() { EVP_CIPHER_CTX_free(context); }

    CryptoResult Run(const Bytes& input, const Bytes& key, const Bytes& iv, bool encrypt) {
        if (key.size() != KeySize) return {{}, CryptoError::BadKeySize};
        if (iv.size() != IvSize) return {{}, CryptoError::BadIvSize};
        // OpenSSL takes lengths as int, so the input and one block of padding together must stay
        // within INT_MAX.
        if (input.size() > static_cast<std::size_t>(INT_MAX) - BlockSize) return {{}, CryptoError::BadLength};
        if (!encrypt && (input.empty() || input.size() % BlockSize != 0)) return {{}, CryptoError::BadLength};
        if (!context) return {{}, CryptoError::Backend};

        // Drops the key, IV and any half-finished state of the previous call, which may have
        // failed midway.
        EVP_CIPHER_CTX_reset(context);
        if (EVP_CipherInit_ex(context, EVP_aes_256_cbc(), nullptr, key.data(), iv.data(), encrypt ? 1 : 0) != 1) {
            // OpenSSL queues its errors per thread; left there, they would turn up in some later,
            // unrelated check of the queue.
            ERR_clear_error();
            return {{}, CryptoError::Backend};
        }
        // Room for the padding: 16 bytes of plain text become 32, and so do 20. Decryption gives
        // back fewer bytes than it takes, and the resize at the end cuts the buffer to what was
        // written.
        Bytes output(input.size() + BlockSize);
        int written = 0;
        int finalWritten = 0;
        if (EVP_CipherUpdate(context, output.data(), &written, input.data(), static_cast<int>(input.size())) != 1) {
            ERR_clear_error();
            return {{}, CryptoError::Backend};
        }
        // Encryption writes its padded last block here. Decryption has held its last block back
        // until now to check the padding, and as the length was checked before, a failure is
        // reported as BadPadding.
        if (EVP_CipherFinal_ex(context, output.data() + written, &finalWritten) != 1) {
            ERR_clear_error();
            return {{}, encrypt ? CryptoError::Backend : CryptoError::BadPadding};
        }
        output.resize(static_cast<std::size_t>(written + finalWritten));
        return {std::move(output), CryptoError::None};
    }
};

Crypto::Crypto() : impl_(std::make_unique<Impl>()) {}
// Defaulted here and not in the header, because unique_ptr can only delete Impl where it is a
// complete type.
Crypto::~Crypto() = default;

CryptoResult Crypto::Encrypt(const Bytes& plain, const Bytes& key, const Bytes& iv) {
    return impl_->Run(plain, key, iv, true);
}

CryptoResult Crypto::Decrypt(const Bytes& cipher, const Bytes& key, const Bytes& iv) {
    return impl_->Run(cipher, key, iv, false);
}

std::string Crypto::Base64Encode(const Bytes& bytes) {
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4);
    // Packs up to three bytes into 24 bits and cuts them into four 6-bit digits. The single byte
    // 0x4D gives the group 0x4D0000, digits 19 and 16, and so "TQ==".
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t n = std::min<std::size_t>(3, bytes.size() - i);
        std::uint32_t group = static_cast<std::uint32_t>(bytes[i]) << 16;
        if (n > 1) group |= static_cast<std::uint32_t>(bytes[i + 1]) << 8;
        if (n > 2) group |= bytes[i + 2];
        text += kBase64Alphabet[(group >> 18) & 63];
        text += kBase64Alphabet[(group >> 12) & 63];
        text += n > 1 ? kBase64Alphabet[(group >> 6) & 63] : '=';
        text += n > 2 ? kBase64Alphabet[group & 63] : '=';
    }
    return text;
}

std::optional<Bytes> Crypto::Base64Decode(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    std::size_t padding = 0;
    // The length is a multiple of four, so text that is not empty has a character before the last
    // one.
    if (!text.empty() && text.back() == '=') padding = text[text.size() - 2] == '=' ? 2 : 1;

    Bytes bytes;
    bytes.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        const std::size_t digits = last ? 4 - padding : 4;
        std::uint32_t group = 0;
        for (std::size_t k = 0; k < 4; ++k) {
            // Padding shifts in zeros so that the whole bytes end up where a full group has them:
            // "TQ==" gives 0x4D0000 and yields one byte, while "TR==" gives 0x4D1000 and is
            // refused for its stray bits.
            if (k >= digits) {
                group <<= 6;
                continue;
            }
            const int value = kBase64Values[static_cast<unsigned char>(text[i + k])];
            if (value < 0) return std::nullopt;
            group = (group << 6) | static_cast<std::uint32_t>(value);
        }
        // Canonical text leaves the bits below the last whole byte at zero.
        if ((padding == 1 && last && (group & 0xFF) != 0) || (padding == 2 && last && (group & 0xFFFF) != 0))
            return std::nullopt;
        bytes.push_back(static_cast<std::uint8_t>(group >> 16));
        if (digits > 2) bytes.push_back(static_cast<std::uint8_t>(group >> 8));
        if (digits > 3) bytes.push_back(static_cast<std::uint8_t>(group));
    }
    return bytes;
}

std::optional<Bytes> Crypto::HexDecode(std::string_view text) {
    if (text.size() % 2 != 0) return std::nullopt;
    Bytes bytes;
    bytes.reserve(text.size() / 2);
    for (std::size_t i = 0; i < text.size(); i += 2) {
        const int high = HexValue(text[i]);
        const int low = HexValue(text[i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        bytes.push_back(static_cast<std::uint8_t>(high << 4 | low));
    }
    return bytes;
}

// Reads one sequence at a time: the lead byte gives the length and the top bits, and each
// following byte adds six. E2 82 AC becomes 0x20AC, which is above the 0x800 that three bytes must
// reach; C0 80 becomes 0 and fails as overlong.
bool Crypto::IsValidUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 0;
        std::uint32_t code = 0;
        std::uint32_t smallest = 0;
        if (lead < 0x80) {
            ++i;
            continue;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2, code = lead & 0x1F, smallest = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3, code = lead & 0x0F, smallest = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4, code = lead & 0x07, smallest = 0x10000;
        } else {
            // A continuation byte in lead position (0x80 to 0xBF) ends here, as does 0xF8 and
            // above.
            return false;
        }
        if (i + length > text.size()) return false;
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            code = (code << 6) | (next & 0x3F);
        }
        if (code < smallest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
        i += length;
    }
    return true;
}

const char* Crypto::ErrorText(CryptoError error) {
    switch (error) {
        case CryptoError::None: return "no error";
        case CryptoError::BadKeySize: return "the key is not 32 bytes";
        case CryptoError::BadIvSize: return "the IV is not 16 bytes";
        case CryptoError::BadLength: return "the input is not a whole number of cipher blocks";
        case CryptoError::BadPadding: return "the last block does not carry valid padding";
        case CryptoError::Backend: return "the cipher library failed";
    }
    // Reached only by a value outside the enum.
    return "unknown error";
}

}  // namespace vq
