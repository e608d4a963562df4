#pragma once
// Opens and produces the game's enciphered data files: AES-256-CBC with PKCS#7 padding under
// the stage-table key and IV, carried as Base64 text. Errors are logged, never thrown.
#include <optional>
#include <string>
#include <string_view>

#include "platform/crypto/Crypto.h"

class EncryptionScript {
public:
    /// The settings that hold the key (64 hex digits) and the IV (32 hex digits).
    static constexpr std::string_view Key_Setting = "stage_table.key";
    static constexpr std::string_view IV_Setting = "stage_table.iv";
    /// Built-in values of those settings, used when a setting is absent or malformed.
    static constexpr std::string_view Builtin_Key_Hex = "fb6bd63cb70f54db6e224adf61166511c149dbf6880847ca19b279855403880c";
    static constexpr std::string_view Builtin_IV_Hex = "161a91044d754b473508b55a27182305";

    /// The key and IV in force, read from the settings on every call.
    static vq::Bytes DefaultKey();
    static vq::Bytes DefaultIV();

    /// Base64 text -> deciphered UTF-8 text; nothing (with the reason logged) when any step fails.
    static std::optional<std::string> get_StringDecrypt(std::string_view _data);
    /// UTF-8 text -> enciphered Base64 text; empty (with an error logged) for an empty text.
    static std::string get_StringEncrypt(std::string_view _data);

    /// A missing or empty key or iv means the default one. An empty input, a wrong key or IV
    /// size, a partial block or bad padding gives an empty result and an error line.
    static vq::Bytes Decrypt(const vq::Bytes& b, const vq::Bytes& key = {}, const vq::Bytes& iv = {});
    static vq::Bytes Encrypt(const vq::Bytes& b, const vq::Bytes& key = {}, const vq::Bytes& iv = {});

    /// UTF-8 bytes -> text; nothing when the bytes are not well-formed UTF-8.
    static std::optional<std::string> get_toString(const vq::Bytes& _data);
    /// Text -> its UTF-8 bytes.
    static vq::Bytes get_toBytesg(std::string_view _data);

private:
    static vq::Bytes Setting_Bytes(std::string_view name, std::string_view builtin, std::size_t size);
    static vq::Bytes Run(const vq::Bytes& b, const vq::Bytes& key, const vq::Bytes& iv, bool encrypt);
};
