#include "platform/core/Log.h"

int main() {
    vq::log::Info("Vantorquill");
    return 0;
}
