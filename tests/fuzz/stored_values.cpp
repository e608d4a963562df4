// Stored values: the store holds hostile entries (one a line: i, f or s for the entry's kind,
// then KEY=VALUE) and the game reads them back through its typed readers and its save groups.
#include "FuzzSupport.h"
#include "data/SAVE_Script.h"
#include "data/USER_SAVE_DATA_Script.h"
#include "platform/prefs/Prefs.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    vq::prefs::Open(fuzz::Folder().string());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vq::PrefStore& store = vq::prefs::Store();
    store.DeleteAll();
    std::vector<std::string> keys;
    for (const std::string& line : fuzz::Split(fuzz::Text(data, size), '\n')) {
        auto equals = line.find('=');
        if (line.empty() || equals == std::string::npos) continue;
        std::string key = line.substr(1, equals - 1), value = line.substr(equals + 1);
        if (line[0] == 'i') store.SetInt(key, static_cast<std::int32_t>(std::hash<std::string>{}(value)));
        else if (line[0] == 'f') store.SetFloat(key, static_cast<float>(value.size()) / 7.0f - 1e3f);
        else store.SetString(key, value);
        keys.push_back(key);
    }
    for (const std::string& key : keys) {
        SAVE_Script::LoadData_Get_Bool(key);
        SAVE_Script::LoadData_Get_Byte(key);
        SAVE_Script::LoadData_Get_Int(key);
        SAVE_Script::LoadData_Get_Float(key);
        SAVE_Script::LoadData_Get_Long(key);
        SAVE_Script::LoadData_Get_Ulong(key);
        SAVE_Script::LoadData_Get_Ushort(key);
        SAVE_Script::LoadData_Get_String(key);
    }
    USER_SAVE_DATA_Script& user = USER_SAVE_DATA_Script::i();
    user.Player_Data_Load();
    user.Option_Data_Load();
    for (int stage : {1, 2, 200}) user.Stage_Data_Load(stage);
    return 0;
}
