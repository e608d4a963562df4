#pragma once
// Facts about the running application and machine.
#include <string>

namespace vq::os {

/// The build's version (VQ_VERSION), unless the setting "app.version" gives another.
std::string ApplicationVersion();

/// A random identifier made on first use and kept in the profile folder ("device_id"), so it
/// stays the same for this machine and profile. An empty folder means profile::Folder().
std::string DeviceId(const std::string& profileFolder = "");

}  // namespace vq::os
