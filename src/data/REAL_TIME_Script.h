#pragma once
// Waiting timers whose start and target moments survive restarts, measured so that setting
// the device's clock forward does not shorten them: next to each start moment the elapsed time
// since the device booted (which nobody can set) is saved too.
#include <cstdint>
#include <string>

#include "data/DateTime.h"
#include "platform/scene/Component.h"

namespace vq {
class JavaClass;
}

class REAL_TIME_Script : public vq::Component {
public:
    static REAL_TIME_Script& i();

    void Awake() override;

    /// Milliseconds since the device started, sleep included.
    std::int64_t ElapsedRealTime();
    void Start_Time_Save(const std::string& _Time_Key, DateTime _DateTime);
    void Target_Time_Save(const std::string& _Time_Key, DateTime _DateTime);
    /// The saved moment, or now when nothing is saved.
    DateTime Start_Time_Load(const std::string& _Time_Key);
    DateTime Target_Time_Load(const std::string& _Time_Key);
    /// Really passed time since the start, seen from the start moment, minus what the wall
    /// clock now says: about zero normally, negative when the clock was set forward.
    TimeSpan Start_Range_TimeSpan(const std::string& _Time_Key);
    std::int64_t Load_LONG_Data(const std::string& Key);

    vq::JavaClass* SystemClock = nullptr;

private:
    DateTime Moment_Load(const std::string& key);
};
