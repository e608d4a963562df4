/*
 * Takes a package's launch intent as the sign that its app is installed, asking through the Java
 * bridge.
 */
#include "services/ads/APP_INSTALL_CHECK_Script.h"

#include "platform/core/Log.h"
#include "platform/os/JavaClass.h"

bool APP_INSTALL_CHECK_Script::App_Install_Check(const std::string& Bundle_ID) {
    if (!Package_Manager) Package_Manager = vq::java::FindClass(Package_Manager_Class);
    // Cleared before the early returns, so a failed lookup does not leave the previous app's
    // answer behind.
    Launch_Intent = false;
    if (!Package_Manager) {
        vq::log::Error("App_Install_Check Exception : no package manager");
        return false;
    }
    vq::JavaResult<bool> answer = Package_Manager->CallStaticBool("getLaunchIntentForPackage", Bundle_ID);
    if (!answer.Ok()) {
        vq::log::Error("App_Install_Check Exception : " + answer.error);
        return false;
    }
    Launch_Intent = answer.value;
    return Launch_Intent;
}
