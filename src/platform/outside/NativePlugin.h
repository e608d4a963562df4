#pragma once
// The desktop stand-in for the maker's native plugin class, answering through the Java bridge
// (java::FindClass(kNativePluginClass)) with these static methods:
//   void   Instantiate(activity)        sets the plugin up (nothing to do here)
//   string Get_Country()                the setting "plugin.country", else the territory of the
//                                       system locale in lower case ("ko_KR" gives "kr"), else ""
//   void   vibrator_Start(milliseconds) rumbles (Vibrator)
//   void   Get_Referrer_Start()         starts fetching the install referrer in the background:
//                                       after "plugin.referrer_delay_ms" (400) it is the setting
//                                       "plugin.referrer" (state 1), or, without one, not coming
//                                       (state "plugin.referrer_state", 2 by default)
//   long   Get_Referrer_State_Value()   0 still waiting, 1 the referrer is there, 2 or 3 it will
//                                       not come
//   string Get_referrerUrl_Value()      the referrer, once the state is 1
namespace vq {

inline constexpr const char* kNativePluginClass = "com.example.vkl_plugin.VKL_Plugin_Class";

/// Defines the class in the Java bridge; the main program calls it once at start.
void RegisterNativePlugin();

}  // namespace vq
