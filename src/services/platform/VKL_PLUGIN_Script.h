#pragma once
// The door to the maker's native plugin: the device's country and vibration. The plugin is
// reached through the Java class bridge; without it the country is empty and nothing vibrates.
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
    /// The device's two-letter country code in lower case; empty without the plugin.
    std::string Get_Country();
    bool GDPR_Country_Check();
    void Vibration_Start(std::int64_t millisecond);

    /// The last country obtained, lower case.
    static inline std::string Country = "Empty";

    vq::JavaClass* VKL_JaveClass = nullptr;

private:
    bool Plugin_Looked_Up = false;
};
