// The JSON reader: any text parses or yields nothing, and what parses writes out as text that
// reads back to the same tree.
#include "FuzzSupport.h"
#include "platform/json/Json.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto json = vq::Json::Parse(fuzz::Text(data, size));
    if (!json) return 0;
    const std::string once = json->Dump();
    auto again = vq::Json::Parse(once);
    fuzz::Check(again.has_value());
    fuzz::Check(again->Dump() == once);
    for (const auto& value : {*json, (*json)[0], (*json)["IDX"]}) {
        value.AsInt();
        value.AsDouble();
        value.AsBool();
        value.Get("x", 0);
        value.Get("x", 0.0f);
    }
    return 0;
}
