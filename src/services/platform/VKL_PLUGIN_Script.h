#pragma once
// The door to the maker's native plugin: the device's country, vibration and the install
// referrer, reached through the bridge to the phone system's Java classes. The plugin is set up
// on the first call that needs it.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/scene/Component.h"

namespace vq {
class JavaClass;
}

class VKL_PLUGIN_Script : public vq::Component {
public:
    static constexpr std::string_view Plugin_Class_Name = "com.example.vkl_plugin.VKL_Plugin_Class";
    /// Countries under the European data-protection rules, lower-case ISO 3166-1 codes.
    static constexpr std::array<std::string_view, 31> EU_Countrys = {
        "gr", "nl", "dk", "de", "lv", "ro", "lu", "lt", "mt", "be", "bg", "se", "es", "sk", "si", "ie",
        "ee", "gb", "at", "it", "cz", "hr", "cy", "pt", "pl", "fr", "fi", "hu", "is", "no", "li"};

    static VKL_PLUGIN_Script& i();

    void Android_Init();
    /// The device's two-letter country code in lower case; empty when the plugin does not answer.
    std::string Get_Country();
    bool GDPR_Country_Check();
    void Vibration_Start(std::int64_t millisecond);
    void Get_Referrer_Start();
    /// 1: the referrer is there; 2 or 3: it will not come; anything else: still waiting.
    int Get_Referrer_State_Value();
    std::string Get_referrerUrl_Value();

    /// The last country obtained, lower case.
    static inline std::string Country = "Empty";

    vq::JavaClass* VKL_JaveClass = nullptr;
    /// The plugin once it has been set up with the current activity.
    vq::JavaClass* VKL_JaveObject = nullptr;
    int Get_Referrer_State = 0;
    std::string Get_referrerUrl;

    static inline VKL_PLUGIN_Script* s_Instance = nullptr;

private:
    /// The set-up plugin, or nullptr when it is missing.
    vq::JavaClass* Plugin();
};
