#pragma once
// Draws the advertisement on screen over everything: a canvas that survives scene loads, with a
// house advertisement for the game itself (title, a picture of shapes, countdown, progress, close
// button) laid out each frame from the network's showing advertisement. Its full-screen backdrop
// stops touches from reaching the interface underneath.
#include <vector>

#include "platform/outside/AdOverlay.h"
#include "platform/scene/Component.h"

namespace vq {
class Canvas;
class GameObject;
class UiImage;
class UiText;
}  // namespace vq

class AD_VIEW_Script : public vq::Component {
public:
    static constexpr int Canvas_Sort_Order = 30000;

    static AD_VIEW_Script& i();

    /// Makes sure the overlay exists.
    void AD_View_Start() {}

    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;

    /// Claims the player's touches and back key while the network shows an advertisement, and
    /// lets them go once it has closed; the advertising service calls it as soon as it shows one.
    void Hold_Input();

    /// The advertisement is drawn this frame.
    bool Viewing() const;

private:
    struct Element {
        vq::GameObject* Object = nullptr;
        vq::UiImage* Image = nullptr;
        vq::UiText* Text = nullptr;
    };
    Element Make_Element(vq::AdOverlayElement::Role role);
    void Claim_Input(bool Claim);
    void Place(vq::GameObject& object, const vq::Rect& pixels) const;
    void Draw(const vq::ShowingAd& ad);
    void Draw_Picture(float width, float height);

    vq::Canvas* Canvas = nullptr;
    vq::GameObject* Root = nullptr;
    std::vector<Element> Elements;        // one per overlay role
    std::vector<vq::GameObject*> Picture;  // the house advertisement's artwork
};
