// Push messages: the data (one KEY=VALUE a line) is checked as the service checks it, and what
// it lets through becomes gifts in the store and comes out again.
#include "FuzzSupport.h"
#include "platform/outside/PushClient.h"
#include "platform/prefs/Prefs.h"
#include "services/analytics/FIREBASE_GIFT_Script.h"
#include "services/analytics/FIREBASE_SDK_Script.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    vq::prefs::Open(fuzz::Folder().string());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vq::PushData message;
    for (const std::string& line : fuzz::Split(fuzz::Text(data, size), '\n')) {
        auto equals = line.find('=');
        if (equals != std::string::npos) message.emplace_back(line.substr(0, equals), line.substr(equals + 1));
    }
    if (!vq::PushDataProblem(message).empty()) return 0;
    vq::prefs::Store().DeleteAll();
    for (const auto& [kind, amount] : FIREBASE_SDK_Script::Gift_Pairs(message)) FIREBASE_GIFT_Script::Firebase_Gift_Save(kind, amount);
    for (int taken = 0; FIREBASE_GIFT_Script::Firebase_Gift_Load().Gift_Check; ++taken) fuzz::Check(taken <= FIREBASE_GIFT_Script::Gift_Save_MAX);
    return 0;
}
