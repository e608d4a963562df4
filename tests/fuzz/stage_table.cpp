// The stage table: the first byte chooses whether the rest is the file as shipped (Base64 of the
// cipher) or the rows in plain text, enciphered here so that the row reader is reached.
#include "FuzzSupport.h"
#include "data/ALLDATA.h"
#include "data/EncryptionScript.h"
#include "platform/resources/Resources.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    vq::resources::SetAssetsRoot(fuzz::Folder().string());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    std::string rest = fuzz::Text(data + 1, size - 1);
    std::string file = data[0] % 2 ? EncryptionScript::get_StringEncrypt(rest) : rest;
    fuzz::Write(fuzz::Folder() / "110_DataFile/encry_stage_zombie", file);
    ALLDATA::Stage_Data_Init();
    for (const auto& [number, stage] : ALLDATA::STAGE_DATA) fuzz::Check(stage.Stage_Index == number);
    return 0;
}
