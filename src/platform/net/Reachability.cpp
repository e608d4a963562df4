#include "platform/net/Reachability.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "platform/core/Settings.h"

namespace vq::net {
namespace {

bool NetworkInterfaceUp() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return false;
    bool up = false;
    for (ifaddrs* i = list; i && !up; i = i->ifa_next) {
        if (!i->ifa_addr || (i->ifa_flags & IFF_LOOPBACK)) continue;
        if (!(i->ifa_flags & IFF_UP) || !(i->ifa_flags & IFF_RUNNING)) continue;
        up = i->ifa_addr->sa_family == AF_INET || i->ifa_addr->sa_family == AF_INET6;
    }
    freeifaddrs(list);
    return up;
}

// Asking the kernel for the interfaces costs more than a frame can spare when several services
// ask every frame: a worker asks once a second and the frame reads its last answer.
class InterfaceWatch {
public:
    InterfaceWatch() : up_(NetworkInterfaceUp()), worker_([this](std::stop_token stop) { Watch(stop); }) {}
    bool up() const { return up_.load(std::memory_order_relaxed); }

private:
    void Watch(std::stop_token stop) {
        std::unique_lock lock(mutex_);
        while (!wake_.wait_for(lock, stop, std::chrono::seconds(1), [&stop] { return stop.stop_requested(); }))
            up_.store(NetworkInterfaceUp(), std::memory_order_relaxed);
    }

    std::atomic<bool> up_;
    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::jthread worker_;  // last: stopped and joined before the rest goes
};

}  // namespace

bool IsReachable() {
    if (settings::GetBool("net.offline", false)) return false;
    if (settings::GetBool("net.assume_online", false)) return true;
    static InterfaceWatch watch;
    return watch.up();
}

}  // namespace vq::net
