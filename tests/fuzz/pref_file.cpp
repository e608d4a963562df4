// The preference store opened on a hostile file: it reads what it can or moves the file aside
// and starts empty, and then still takes a write and flushes it.
#include "FuzzSupport.h"
#include "platform/prefs/PrefStore.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto folder = fuzz::Folder() / "profile";
    std::filesystem::remove_all(folder);
    fuzz::Write(folder / "prefs.db", fuzz::Text(data, size));
    {
        vq::PrefStore store(folder.string());
        for (const char* key : {"User_Gold", "Player_Data_Check", "", "Stage_Unlock_1"}) {
            store.HasKey(key);
            store.GetInt(key);
            store.GetFloat(key);
            store.GetString(key);
        }
        store.SetInt("User_Gold", 5);
        store.Flush();
        fuzz::Check(store.GetInt("User_Gold") == 5);
    }
    return 0;
}
