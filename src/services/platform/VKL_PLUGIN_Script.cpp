/*
 * Forwards the game's requests to static methods of a Java class. The calls reach it through
 * Plugin, which sets the class up when needed and gives nullptr when it cannot be found, so
 * callers need no set-up step of their own. A failed call leads to an empty country or the last
 * known referrer values, not to an error for the caller.
 */
#include "services/platform/VKL_PLUGIN_Script.h"

#include <algorithm>
#include <cctype>

#include "platform/os/JavaClass.h"
#include "platform/scene/SingleComponent.h"

namespace {

// The phone's running activity as the bridge hands it to the plugin; this bridge has one.
constexpr std::int64_t Current_Activity = 0;

std::string Lower(std::string text) {
    // Taken as unsigned char because tolower is undefined for negative values other than EOF.
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

VKL_PLUGIN_Script& VKL_PLUGIN_Script::i() {
    VKL_PLUGIN_Script& plugin = vq::SingleComponent<VKL_PLUGIN_Script>("VKL_PlugIn_OJ");
    s_Instance = &plugin;
    return plugin;
}

void VKL_PLUGIN_Script::Android_Init() {
    VKL_JaveClass = vq::java::FindClass(Plugin_Class_Name);
    if (!VKL_JaveClass) return;
    // A plugin that cannot be set up still answers what it can; the bridge logs the failure.
    VKL_JaveClass->CallStaticVoid("Instantiate", Current_Activity);
    // Set only once the class is found, because Plugin takes a filled pointer as set up and does
    // not call Instantiate again.
    VKL_JaveObject = VKL_JaveClass;
}

vq::JavaClass* VKL_PLUGIN_Script::Plugin() {
    // While the class is missing the pointer stays null, so each later call searches for it again.
    if (!VKL_JaveObject) Android_Init();
    return VKL_JaveObject;
}

std::string VKL_PLUGIN_Script::Get_Country() {
    std::string code;
    if (vq::JavaClass* plugin = Plugin())
        if (auto answer = plugin->CallStaticString("Get_Country"); answer.Ok()) code = Lower(answer.value);
    // A failed call stores an empty text here too, replacing the country obtained before.
    Country = code;
    return code;
}

bool VKL_PLUGIN_Script::GDPR_Country_Check() {
    // Asks the plugin anew each time. An unanswered call gives an empty code, which is not in the
    // list, so the result is then false.
    const std::string code = Get_Country();
    return std::ranges::find(EU_Countrys, code) != EU_Countrys.end();
}

void VKL_PLUGIN_Script::Vibration_Start(std::int64_t millisecond) {
    if (vq::JavaClass* plugin = Plugin()) plugin->CallStaticVoid("vibrator_Start", millisecond);
}

void VKL_PLUGIN_Script::Get_Referrer_Start() {
    if (vq::JavaClass* plugin = Plugin()) plugin->CallStaticVoid("Get_Referrer_Start");
}

// Keeps the last state when the plugin does not answer, which is 0 before the first answer, so a
// caller that polls goes on waiting.
int VKL_PLUGIN_Script::Get_Referrer_State_Value() {
    if (vq::JavaClass* plugin = Plugin())
        if (auto answer = plugin->CallStaticLong("Get_Referrer_State_Value"); answer.Ok())
            Get_Referrer_State = static_cast<int>(answer.value);
    return Get_Referrer_State;
}

std::string VKL_PLUGIN_Script::Get_referrerUrl_Value() {
    if (vq::JavaClass* plugin = Plugin())
        if (auto answer = plugin->CallStaticString("Get_referrerUrl_Value"); answer.Ok()) Get_referrerUrl = answer.value;
    return Get_referrerUrl;
}
