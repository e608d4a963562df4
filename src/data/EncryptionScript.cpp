/*
 * Moves data between plain text and enciphered Base64 text. Opening goes from Base64 to bytes,
 * through the cipher, then through a UTF-8 check; producing runs the other way. Both directions
 * meet in Run, which fills in default keys, calls the shared cipher and turns each failure into a
 * log line and an empty result.
 */
#include "data/EncryptionScript.h"

#include "platform/core/Log.h"
#include "platform/core/Settings.h"

namespace {

// The one cipher object of the game, reconfigured on every call (main thread only).
vq::Crypto& Shared_Cipher() {
    static vq::Crypto cipher;
    return cipher;
}

}  // namespace

// Decodes a setting from hex and accepts it only at exactly `size` bytes, two digits each, so 32
// bytes need 64 digits.
vq::Bytes EncryptionScript::Setting_Bytes(std::string_view name, std::string_view builtin, std::size_t size) {
    const std::string text = vq::settings::Get(name, builtin);
    auto bytes = vq::Crypto::HexDecode(text);
    if (bytes && bytes->size() == size) return *bytes;
    vq::log::Error("setting " + std::string(name) + " is not " + std::to_string(size * 2) +
                   " hex digits; the built-in value is used");
    // Dereferenced without a check, so `builtin` must itself be valid hex.
    return *vq::Crypto::HexDecode(builtin);
}

vq::Bytes EncryptionScript::DefaultKey() { return Setting_Bytes(Key_Setting, Builtin_Key_Hex, vq::Crypto::KeySize); }

vq::Bytes EncryptionScript::DefaultIV() { return Setting_Bytes(IV_Setting, Builtin_IV_Hex, vq::Crypto::IvSize); }

// An empty result is the failure signal for callers, which is why empty input is refused up front.
vq::Bytes EncryptionScript::Run(const vq::Bytes& b, const vq::Bytes& key, const vq::Bytes& iv, bool encrypt) {
    const char* what = encrypt ? "Encrypt" : "Decrypt";
    if (b.empty()) {
        vq::log::Error(std::string(what) + ": argument error, the input is empty");
        return {};
    }
    // The conditional yields a temporary in both cases, and binding it to a const reference keeps
    // it alive until Run returns. Key and IV are defaulted independently, so a caller may pass
    // just one of them.
    const vq::Bytes& useKey = key.empty() ? DefaultKey() : key;
    const vq::Bytes& useIv = iv.empty() ? DefaultIV() : iv;
    vq::CryptoResult result =
        encrypt ? Shared_Cipher().Encrypt(b, useKey, useIv) : Shared_Cipher().Decrypt(b, useKey, useIv);
    if (!result.Ok()) {
        vq::log::Error(std::string(what) + ": " + vq::Crypto::ErrorText(result.error));
        return {};
    }
    return std::move(result.bytes);
}

vq::Bytes EncryptionScript::Decrypt(const vq::Bytes& b, const vq::Bytes& key, const vq::Bytes& iv) {
    return Run(b, key, iv, false);
}

vq::Bytes EncryptionScript::Encrypt(const vq::Bytes& b, const vq::Bytes& key, const vq::Bytes& iv) {
    return Run(b, key, iv, true);
}

std::optional<std::string> EncryptionScript::get_StringDecrypt(std::string_view _data) {
    auto cipher = vq::Crypto::Base64Decode(_data);
    if (!cipher) {
        vq::log::Error("get_StringDecrypt: the text is not valid Base64");
        return std::nullopt;
    }
    const vq::Bytes plain = Decrypt(*cipher);
    // Empty means that Run failed or that the plain text itself was empty; both give nothing.
    if (plain.empty()) return std::nullopt;
    auto text = get_toString(plain);
    // A wrong key can still happen to produce acceptable padding, so the bytes are checked before
    // they pass as text.
    if (!text) vq::log::Error("get_StringDecrypt: the deciphered bytes are not UTF-8");
    return text;
}

std::string EncryptionScript::get_StringEncrypt(std::string_view _data) {
    const vq::Bytes cipher = Encrypt(get_toBytesg(_data));
    // The check keeps a failed encryption from being passed on as encoded text.
    return cipher.empty() ? std::string() : vq::Crypto::Base64Encode(cipher);
}

std::optional<std::string> EncryptionScript::get_toString(const vq::Bytes& _data) {
    std::string text(_data.begin(), _data.end());
    if (!vq::Crypto::IsValidUtf8(text)) return std::nullopt;
    return text;
}

vq::Bytes EncryptionScript::get_toBytesg(std::string_view _data) { return vq::Bytes(_data.begin(), _data.end()); }
