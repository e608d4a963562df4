/*
 * Lets the overrides count only when their switch is on and the build is not a device build.
 */
#include "app/CHEAT_Script.h"

#include "app/DEFINE_Script.h"

bool CHEAT_Script::Cheat_Data_Use_Check() {
    return DEFINE_Script::Define_DEVICE != DEFINE_DEVICE::DEVICE && Cheat_Data_Use;
}
