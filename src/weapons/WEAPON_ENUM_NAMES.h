#pragma once
// Authored weapon enumerations: by member name ("SHOTGUN") or by number.
#include "platform/json/Json.h"
#include "weapons/RELOAD_TYPE.h"
#include "weapons/WEAPON_TYPE.h"

WEAPON_TYPE Weapon_Type_From(const vq::Json* value, WEAPON_TYPE fallback);
RELOAD_TYPE Reload_Type_From(const vq::Json* value, RELOAD_TYPE fallback);
const char* Weapon_Type_Name(WEAPON_TYPE type);
