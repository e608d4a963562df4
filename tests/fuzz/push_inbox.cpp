// The push inbox opened on a hostile file: registration, the waiting list, reading every message
// and removing it either work or fail with a reason.
#include "FuzzSupport.h"
#include "platform/outside/PushInbox.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto path = fuzz::Folder() / "push.db";
    std::filesystem::remove_all(fuzz::Folder());
    fuzz::Write(path, fuzz::Text(data, size));
    auto inbox = vq::PushInbox::Open(path.string());
    if (!inbox) return 0;
    for (const char* installation : {"fuzz", ""}) {
        inbox->Register(installation);
        inbox->SetSubscribed(installation, "EventPush", true);
        std::string problem;
        for (std::int64_t id : inbox->Waiting(installation)) {
            inbox->Read(installation, id, &problem);
            inbox->Remove(installation, id);
        }
    }
    inbox->Post("EventPush", {{"1", "100"}});
    return 0;
}
