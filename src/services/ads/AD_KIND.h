#pragma once
// What a caller of the advertising service hands it and hears back: which advertisement, how it
// ended, and the callback that tells it.
#include <functional>

enum class AD_KIND : int { INTERSTITIAL = 0, REWARD = 1 };
enum class AD_RECEIVE_RESULT : int { REWORD = 0, END = 1, ERROR = 2 };
using AD_ReceiveDelegate = std::function<void(AD_RECEIVE_RESULT)>;
