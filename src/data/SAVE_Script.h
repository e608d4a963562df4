#pragma once
// Typed saving and loading over the preference store. Integers other than 32-bit ones and
// booleans are kept as text; 32-bit integers, floats and texts use the store's own entries.
#include <cstdint>
#include <string>
#include <string_view>

class SAVE_Script {
public:
    static void SaveData(std::string_view Key, bool Value);
    static void SaveData(std::string_view Key, std::uint8_t Value);
    static void SaveData(std::string_view Key, int Value);
    static void SaveData(std::string_view Key, float Value);
    static void SaveData(std::string_view Key, std::int64_t Value);
    static void SaveData(std::string_view Key, std::uint64_t Value);
    static void SaveData(std::string_view Key, const std::string& Value);
    static void SaveData(std::string_view Key, const char* Value) { SaveData(Key, std::string(Value)); }
    /// Sends every change since the last flush to storage, to arrive whole (in the background).
    static void SaveData_Record();

    static bool LoadData_Get_Bool(std::string_view Key);
    static std::uint8_t LoadData_Get_Byte(std::string_view Key);
    static int LoadData_Get_Int(std::string_view Key);
    static float LoadData_Get_Float(std::string_view Key);
    static std::int64_t LoadData_Get_Long(std::string_view Key);
    static std::uint64_t LoadData_Get_Ulong(std::string_view Key);
    static std::uint16_t LoadData_Get_Ushort(std::string_view Key);
    static std::string LoadData_Get_String(std::string_view Key);

    // Always overwrite the caller's variable, with the default when the key has no entry.
    static void LoadData(std::string_view Key, bool& Value) { Value = LoadData_Get_Bool(Key); }
    static void LoadData(std::string_view Key, std::uint8_t& Value) { Value = LoadData_Get_Byte(Key); }
    static void LoadData(std::string_view Key, int& Value) { Value = LoadData_Get_Int(Key); }
    static void LoadData(std::string_view Key, float& Value) { Value = LoadData_Get_Float(Key); }
    static void LoadData(std::string_view Key, std::int64_t& Value) { Value = LoadData_Get_Long(Key); }
    static void LoadData(std::string_view Key, std::uint64_t& Value) { Value = LoadData_Get_Ulong(Key); }
    static void LoadData(std::string_view Key, std::uint16_t& Value) { Value = LoadData_Get_Ushort(Key); }
    static void LoadData(std::string_view Key, std::string& Value) { Value = LoadData_Get_String(Key); }

    /// Removes every key (with a warning in the log).
    static void SaveData_Delete();
    static void SaveData_Delete(std::string_view Key);
};
