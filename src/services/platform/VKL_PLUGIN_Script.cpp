#include "services/platform/VKL_PLUGIN_Script.h"

#include <algorithm>
#include <cctype>

#include "platform/os/JavaClass.h"
#include "platform/scene/SingleComponent.h"

VKL_PLUGIN_Script& VKL_PLUGIN_Script::i() { return vq::SingleComponent<VKL_PLUGIN_Script>("VKL_PlugIn_OJ"); }

void VKL_PLUGIN_Script::Android_Init() {
    // Looked up once: a missing plugin is reported in the log a single time.
    Plugin_Looked_Up = true;
    VKL_JaveClass = vq::java::FindClass(Plugin_Class_Name);
}

std::string VKL_PLUGIN_Script::Get_Country() {
    if (!Plugin_Looked_Up) Android_Init();
    std::string code;
    if (VKL_JaveClass)
        if (auto answer = VKL_JaveClass->CallStaticString("Get_Country"); answer.Ok()) code = answer.value;
    std::transform(code.begin(), code.end(), code.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    Country = code;
    return code;
}

bool VKL_PLUGIN_Script::GDPR_Country_Check() {
    std::string code = Get_Country();
    return std::find(EU_Countrys.begin(), EU_Countrys.end(), code) != EU_Countrys.end();
}

void VKL_PLUGIN_Script::Vibration_Start(std::int64_t millisecond) {
    if (!Plugin_Looked_Up) Android_Init();
    if (VKL_JaveClass) VKL_JaveClass->CallStaticVoid("vibrator_Start", millisecond);
}
