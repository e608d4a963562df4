#pragma once
// The two build settings: which phone system the build targets and whether it runs on a phone
// or in the developer's editor. Written once when the hub is created, read everywhere else.
#include <optional>
#include <string_view>

enum class DEFINE_OS : int { ANDROID = 0, IOS = 1, OTHER = 2 };
enum class DEFINE_DEVICE : int { EDITOR = 0, DEVICE = 1 };

class DEFINE_Script {
public:
    static inline DEFINE_OS Define_OS = DEFINE_OS::ANDROID;
    static inline DEFINE_DEVICE Define_DEVICE = DEFINE_DEVICE::DEVICE;

    /// The settings "Define_OS" and "Define_DEVICE", overridden by --os and --device.
    static void Define_Init();

    /// "ANDROID", "ios", ... in any case; nothing for another word.
    static std::optional<DEFINE_OS> Parse_OS(std::string_view text);
    static std::optional<DEFINE_DEVICE> Parse_DEVICE(std::string_view text);
};
