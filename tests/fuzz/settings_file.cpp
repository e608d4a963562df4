// The settings file, and the settings the game reads in its own formats (the stage table's
// key and IV in hex, numbers, switches, lists).
#include "FuzzSupport.h"
#include "data/EncryptionScript.h"
#include "platform/core/Settings.h"
#include "platform/json/Json.h"
#include "platform/resources/Resources.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    vq::resources::SetAssetsRoot(fuzz::Folder().string());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text = fuzz::Text(data, size);
    fuzz::Write(fuzz::Folder() / "settings.json", text);
    vq::settings::Clear();
    vq::settings::Load((fuzz::Folder() / "user-settings.json").string());
    EncryptionScript::DefaultKey();
    EncryptionScript::DefaultIV();
    if (auto json = vq::Json::Parse(text); json && json->IsObject()) {
        for (const auto& [name, value] : json->AsObject()) {
            fuzz::Check(vq::settings::Has(name));
            vq::settings::GetInt(name, 0);
            vq::settings::GetFloat(name, 0);
            vq::settings::GetBool(name, false);
            vq::settings::GetList(name);
        }
    }
    return 0;
}
