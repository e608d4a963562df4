// The text tables: the input is the first language's file; the build stops at the second,
// which is missing, as it does in a broken build.
#include "FuzzSupport.h"
#include "data/ALLDATA.h"
#include "platform/resources/Resources.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    vq::resources::SetAssetsRoot(fuzz::Folder().string());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Write(fuzz::Folder() / "102_LanguageFile/en/TextData.json", fuzz::Text(data, size));
    ALLDATA::TEXT_DATA.clear();
    ALLDATA::Make_Text_Data_Init();
    fuzz::Check(ALLDATA::TEXT_DATA.size() == ALLDATA::LANGUAGE_MAX);
    if (ALLDATA::TEXT_DATA[0])
        for (const auto& [index, text] : *ALLDATA::TEXT_DATA[0]) fuzz::Check(text.Index == index);
    return 0;
}
