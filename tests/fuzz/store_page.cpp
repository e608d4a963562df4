// The store's answers: its web page (Android) and its lookup answer (iOS), read for the version.
#include "FuzzSupport.h"
#include "services/analytics/VERSION_CHECK_Script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string body = fuzz::Text(data, size);
    for (DEFINE_OS os : {DEFINE_OS::ANDROID, DEFINE_OS::IOS, DEFINE_OS::OTHER}) {
        STORE_VERSION store = VERSION_CHECK_Script::Store_Version_Read(body, os);
        if (store.Found) VERSION_CHECK_Script::Version_Value(store.Version_Text);
    }
    VERSION_CHECK_Script::Version_Value(body);
    return 0;
}
