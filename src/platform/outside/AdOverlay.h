#pragma once
// How the advertisement on screen looks, as plain rectangles and texts in screen pixels
// ((0, 0) bottom left) that the UI layer draws on top of everything, and which of the
// player's input closes it: a press released on the close button, or the back key.
#include <string>
#include <vector>

#include "platform/outside/AdNetwork.h"
#include "platform/render/Camera.h"

namespace vq {

struct AdOverlayElement {
    enum class Role { Backdrop, Title, Tagline, Countdown, ProgressTrack, ProgressFill, CloseButton, CloseLabel };
    Role role = Role::Backdrop;
    Rect rect;
    Color color;
    std::string text;  ///< UTF-8, for the text roles
};

class AdOverlay {
public:
    /// Front to back order: later elements are drawn over earlier ones.
    static std::vector<AdOverlayElement> Layout(const ShowingAd& ad, float screenWidth, float screenHeight);
    /// The close button's square in the top-right corner.
    static Rect CloseButton(float screenWidth, float screenHeight);
    /// This frame's input asks to close the advertisement (whether it may close is the network's
    /// call): the back key went down, or the mouse or a finger was released on the close button.
    /// The view that draws the advertisement claims that input from the game, so this is read
    /// through Input::ReadingAs that view.
    static bool CloseRequested(float screenWidth, float screenHeight);
};

}  // namespace vq
