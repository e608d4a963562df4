/*
 * Saves moments under string keys and compares two clocks to reveal a changed wall clock. A start
 * is stored as a pair, the packed moment and the boot-relative milliseconds, and
 * Start_Range_TimeSpan needs both. Targets are stored as a moment alone.
 */
#include "data/REAL_TIME_Script.h"

#include "data/SAVE_Script.h"
#include "platform/core/Log.h"
#include "platform/os/JavaClass.h"
#include "platform/scene/SingleComponent.h"

REAL_TIME_Script& REAL_TIME_Script::i() { return vq::SingleComponent<REAL_TIME_Script>("REAL_TIME_Script"); }

void REAL_TIME_Script::Awake() { SystemClock = vq::java::FindClass("android.os.SystemClock"); }

std::int64_t REAL_TIME_Script::ElapsedRealTime() {
    // Without the Java class the reading is 0.
    if (!SystemClock) return 0;
    return SystemClock->CallStaticLong("elapsedRealtime").value;
}

void REAL_TIME_Script::Start_Time_Save(const std::string& _Time_Key, DateTime _DateTime) {
    SAVE_Script::SaveData(_Time_Key, _DateTime.ToBinary());
    SAVE_Script::SaveData(_Time_Key + "_Elapsed_Real_Time", ElapsedRealTime());
    // One flush after both entries, so the moment and its elapsed reading are sent together.
    SAVE_Script::SaveData_Record();
}

void REAL_TIME_Script::Target_Time_Save(const std::string& _Time_Key, DateTime _DateTime) {
    SAVE_Script::SaveData(_Time_Key + "_Target_Time", _DateTime.ToBinary());
    SAVE_Script::SaveData_Record();
}

DateTime REAL_TIME_Script::Moment_Load(const std::string& key) {
    std::int64_t packed = Load_LONG_Data(key);
    // Zero can only mean no usable entry, because ToBinary always sets the top bit of what it
    // saves.
    if (packed == 0) return DateTime::Now();
    auto moment = DateTime::FromBinary(packed);
    if (!moment) {
        vq::log::Warning("saved moment " + key + " is out of range; using now");
        return DateTime::Now();
    }
    return *moment;
}

DateTime REAL_TIME_Script::Start_Time_Load(const std::string& _Time_Key) { return Moment_Load(_Time_Key); }
DateTime REAL_TIME_Script::Target_Time_Load(const std::string& _Time_Key) { return Moment_Load(_Time_Key + "_Target_Time"); }

TimeSpan REAL_TIME_Script::Start_Range_TimeSpan(const std::string& _Time_Key) {
    std::int64_t packed = Load_LONG_Data(_Time_Key);
    if (packed == 0) return {};
    std::int64_t saved = Load_LONG_Data(_Time_Key + "_Elapsed_Real_Time");
    std::int64_t current = ElapsedRealTime();
    // The elapsed count begins again at each boot, so a saved reading above the current one cannot
    // be compared; a zero span reports no difference.
    if (saved > current) return {};  // the device restarted since (the same millisecond is no restart)
    auto start = DateTime::FromBinary(packed);
    std::optional<DateTime> passed;
    // Milliseconds to seconds: a start at 12:00 saved at 1,000,000 and read at 1,600,000 gives
    // about 12:10.
    if (start) passed = start->AddSeconds(static_cast<float>(current - saved) * 0.001f);
    if (!passed) {
        vq::log::Warning("Exception 'Start_Elapse_Time' = the saved start moment is out of range");
        return {};
    }
    // Continuing that example, a wall clock showing 13:10 gives about minus one hour.
    return *passed - DateTime::Now();
}

std::int64_t REAL_TIME_Script::Load_LONG_Data(const std::string& Key) { return SAVE_Script::LoadData_Get_Long(Key); }
