#pragma once
// Single-method callbacks that dialogs call when they close, with no argument or one argument.
#include <any>
#include <cstdint>
#include <functional>
#include <string>

using Delegate_Void = std::function<void()>;
using Delegate_Int = std::function<void(int)>;
using Delegate_Bool = std::function<void(bool)>;
using Delegate_String = std::function<void(const std::string&)>;
using Delegate_Long = std::function<void(std::int64_t)>;
/// The argument is a boxed value (for instance an OPTION_EXIT).
using Delegate_Object = std::function<void(const std::any&)>;
