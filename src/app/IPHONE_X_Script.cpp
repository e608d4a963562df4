/*
 * Registers the component; its methods are defined inline in the header.
 */
#include "app/IPHONE_X_Script.h"

#include "platform/scene/ComponentRegistry.h"

VQ_REGISTER_COMPONENT(IPHONE_X_Script);
