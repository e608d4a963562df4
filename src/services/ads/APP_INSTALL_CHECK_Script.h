#pragma once
// Asks the phone system's package manager whether an app is installed.
#include <string>

namespace vq {
class JavaClass;
}

class APP_INSTALL_CHECK_Script {
public:
    static constexpr const char* Package_Manager_Class = "android.content.pm.PackageManager";

    /// True when the package manager has a launch intent for that package; false (with an
    /// error in the log) when the bridge fails.
    static bool App_Install_Check(const std::string& Bundle_ID);

    /// Looked up once and kept for later calls.
    static inline vq::JavaClass* Package_Manager = nullptr;
    /// Whether the last lookup found a launch intent.
    static inline bool Launch_Intent = false;
};
