#pragma once
// Whether the machine may reach the internet, checked cheaply (no traffic).

namespace vq::net {

/// False when the setting "net.offline" is true; else true when a network interface other
/// than loopback is up with an address, or when the setting "net.assume_online" is true.
/// The interfaces are looked at about once a second in the background, so it costs a frame
/// nothing.
bool IsReachable();

}  // namespace vq::net
