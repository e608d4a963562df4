/*
 * Maps typed values onto the preference store's text, int and float entries. Values kept as text
 * are parsed again on loading, with blanks around them tolerated. Text that does not parse is
 * logged and read as 0 or false, whereas a missing entry gives the same default silently. Saving
 * changes the store, and SaveData_Record then flushes it.
 */
#include "data/SAVE_Script.h"

#include <cctype>
#include <charconv>

#include "platform/core/Log.h"
#include "platform/prefs/Prefs.h"

namespace {

// The casts to unsigned char matter: isspace is undefined for negative char values, which bytes
// above 127 can be.
std::string Trim(std::string_view s) {
    std::size_t a = 0, b = s.size();
    while (a < b && std::isspace(static_cast<unsigned char>(s[a]))) ++a;
    while (b > a && std::isspace(static_cast<unsigned char>(s[b - 1]))) --b;
    return std::string(s.substr(a, b - a));
}

// A stored text that does not decode comes only from damaged storage: it is logged and read
// as the type's default, so that one bad entry cannot stop the game from starting.
void LogUndecodable(std::string_view key, std::string_view text, const char* type) {
    vq::log::Error("saved value of " + std::string(key) + " (\"" + std::string(text) + "\") is not a valid " + type + "; using the default");
}

// Shared by the integer types kept as text. The type sets the range: "300" read as a byte
// overflows, and "-1" is refused for the unsigned types; both are logged and give 0.
template <typename T>
T LoadInteger(std::string_view key, const char* type) {
    std::string stored = vq::prefs::Store().GetString(key);
    if (stored.empty()) return 0;
    std::string t = Trim(stored);
    const char* begin = t.data();
    // from_chars takes no plus sign, so one is stepped over: "+5" reads as 5. In "+-5" it is left
    // in place, so the parse fails instead of giving -5.
    if (t.size() > 1 && t[0] == '+' && t[1] != '-') ++begin;
    T value{};
    auto [end, ec] = std::from_chars(begin, t.data() + t.size(), value);
    // Trailing characters count as damage, so "12x" gives 0 rather than 12. Text of blanks alone
    // is empty after trimming and fails here too, unlike the empty entry above.
    if (ec != std::errc() || end != t.data() + t.size() || begin == t.data() + t.size()) {
        LogUndecodable(key, stored, type);
        return 0;
    }
    return value;
}

}  // namespace

void SAVE_Script::SaveData(std::string_view Key, bool Value) { vq::prefs::Store().SetString(Key, Value ? "True" : "False"); }
// to_string promotes the byte to int, so 200 is stored as the digits "200" and not as one
// character.
void SAVE_Script::SaveData(std::string_view Key, std::uint8_t Value) { vq::prefs::Store().SetString(Key, std::to_string(Value)); }
void SAVE_Script::SaveData(std::string_view Key, int Value) { vq::prefs::Store().SetInt(Key, Value); }
void SAVE_Script::SaveData(std::string_view Key, float Value) { vq::prefs::Store().SetFloat(Key, Value); }
void SAVE_Script::SaveData(std::string_view Key, std::int64_t Value) { vq::prefs::Store().SetString(Key, std::to_string(Value)); }
void SAVE_Script::SaveData(std::string_view Key, std::uint64_t Value) { vq::prefs::Store().SetString(Key, std::to_string(Value)); }
void SAVE_Script::SaveData(std::string_view Key, const std::string& Value) { vq::prefs::Store().SetString(Key, Value); }
void SAVE_Script::SaveData_Record() { vq::prefs::Store().Flush(); }

bool SAVE_Script::LoadData_Get_Bool(std::string_view Key) {
    std::string stored = vq::prefs::Store().GetString(Key);
    if (stored.empty()) return false;
    std::string t = Trim(stored);
    // Lower-casing lets the "True" and "False" written by SaveData match the tests below, along
    // with any other casing; "1" is not accepted and gives false.
    for (char& c : t) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (t == "true") return true;
    if (t == "false") return false;
    LogUndecodable(Key, stored, "bool");
    return false;
}

std::uint8_t SAVE_Script::LoadData_Get_Byte(std::string_view Key) { return LoadInteger<std::uint8_t>(Key, "byte"); }
// Ints and floats come straight from the store's own entries, so no parsing or logging happens
// here.
int SAVE_Script::LoadData_Get_Int(std::string_view Key) { return vq::prefs::Store().GetInt(Key); }
float SAVE_Script::LoadData_Get_Float(std::string_view Key) { return vq::prefs::Store().GetFloat(Key); }
std::int64_t SAVE_Script::LoadData_Get_Long(std::string_view Key) { return LoadInteger<std::int64_t>(Key, "long"); }
std::uint64_t SAVE_Script::LoadData_Get_Ulong(std::string_view Key) { return LoadInteger<std::uint64_t>(Key, "ulong"); }
std::uint16_t SAVE_Script::LoadData_Get_Ushort(std::string_view Key) { return LoadInteger<std::uint16_t>(Key, "ushort"); }
std::string SAVE_Script::LoadData_Get_String(std::string_view Key) { return vq::prefs::Store().GetString(Key); }

// Wipes the whole store, not just the keys written through this class.
void SAVE_Script::SaveData_Delete() {
    vq::log::Warning("SAVE DATA DELETE!");
    vq::prefs::Store().DeleteAll();
}

void SAVE_Script::SaveData_Delete(std::string_view Key) { vq::prefs::Store().DeleteKey(Key); }
