/*
 * Builds the advertisement's overlay once and redraws it each frame from what the ad network says
 * is showing. Awake makes the canvas, a hidden root, one element per overlay role and the
 * picture's shapes. Update advances the network's clock; LateUpdate then claims or releases input,
 * shows or hides the root, and draws. Positions are worked out in screen pixels, and Place turns
 * them into canvas units.
 */
#include "services/ads/AD_VIEW_Script.h"

#include <algorithm>
#include <string>

#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SingleComponent.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiText.h"

namespace {

using Role = vq::AdOverlayElement::Role;

// Elements is filled in this order and Draw indexes it by the role's number, so the list must
// follow the enum's values and leave none out.
constexpr Role Roles[] = {Role::Backdrop,      Role::Title,        Role::Tagline,     Role::Countdown,
                          Role::ProgressTrack, Role::ProgressFill, Role::CloseButton, Role::CloseLabel};

bool Is_Text(Role role) {
    return role == Role::Title || role == Role::Tagline || role == Role::Countdown || role == Role::CloseLabel;
}

// The house advertisement's picture: a blood moon behind a shambling figure in a rifle's sights,
// in fractions of the screen (x, y from the bottom left, width, height) and corner radii as a
// share of the shorter side.
struct Shape {
    float x, y, width, height;
    // At 0.5 or more the shape is drawn as a circle; below that, as a rectangle with rounded
    // corners.
    float roundness;
    vq::Color color;
};

constexpr vq::Color Moon{0.55f, 0.09f, 0.07f, 1};
constexpr vq::Color Figure{0.02f, 0.02f, 0.02f, 1};
constexpr vq::Color Sight{0.92f, 0.89f, 0.80f, 0.9f};

constexpr Shape Picture_Shapes[] = {
    {0.42f, 0.68f, 0.16f, 0.26f, 0.5f, Moon},      // moon
    {0.485f, 0.83f, 0.03f, 0.055f, 0.5f, Figure},  // head
    {0.475f, 0.70f, 0.05f, 0.13f, 0.15f, Figure},  // body
    {0.445f, 0.79f, 0.04f, 0.015f, 0.1f, Figure},  // reaching arm
    {0.515f, 0.77f, 0.045f, 0.015f, 0.1f, Figure}, // other arm
    {0.50f, 0.68f, 0.002f, 0.26f, 0, Sight},       // sight, vertical hair
    {0.40f, 0.81f, 0.20f, 0.004f, 0, Sight},       // sight, horizontal hair
};

}  // namespace

AD_VIEW_Script& AD_VIEW_Script::i() { return vq::SingleComponent<AD_VIEW_Script>("AD_VIEW_Canvas"); }

void AD_VIEW_Script::Awake() {
    Canvas = gameObject().GetComponent<vq::Canvas>();
    if (!Canvas) Canvas = gameObject().AddComponent<vq::Canvas>();
    Canvas->SetSortOrder(Canvas_Sort_Order);
    Root = vq::Instantiate("AD_View_Root", &transform());
    Root->AddComponent<vq::UiRect>();
    // Place reads the object's UiRect and the canvas's scale, so both must exist before this call.
    Place(*Root, {0, 0, static_cast<float>(vq::Screen::width()), static_cast<float>(vq::Screen::height())});
    for (Role role : Roles) {
        Elements.push_back(Make_Element(role));
        // The shapes are created here so that they stand between the tagline and the countdown
        // among the root's children.
        if (role == Role::Tagline)
            for (std::size_t n = 0; n < std::size(Picture_Shapes); ++n) {
                vq::GameObject* shape = vq::Instantiate("AD_Picture_" + std::to_string(n), &Root->transform());
                shape->AddComponent<vq::UiRect>();
                shape->AddComponent<vq::UiImage>()->SetRaycastTarget(false);
                Picture.push_back(shape);
            }
    }
    // Only the child root is switched off. This component's own object stays active, so its
    // updates go on and can bring the root back.
    Root->SetActive(false);
}

AD_VIEW_Script::Element AD_VIEW_Script::Make_Element(Role role) {
    Element element;
    element.Object = vq::Instantiate("AD_Element_" + std::to_string(static_cast<int>(role)), &Root->transform());
    element.Object->AddComponent<vq::UiRect>();
    // Each element gets either a Text or an Image, never both; Draw relies on this when it treats
    // a null Text as an image.
    if (Is_Text(role)) {
        element.Text = element.Object->AddComponent<vq::UiText>();
        element.Text->SetAlignment(vq::TextAnchor::MiddleCenter);
        element.Text->SetWrap(false);
        element.Text->SetRaycastTarget(false);
    } else {
        element.Image = element.Object->AddComponent<vq::UiImage>();
        // Only the backdrop takes touches: it covers the screen and keeps them from the game.
        element.Image->SetRaycastTarget(role == Role::Backdrop);
    }
    return element;
}

// LateUpdate switches the root, so this can trail the network's own state until LateUpdate has
// run.
bool AD_VIEW_Script::Viewing() const { return Root && Root->activeSelf(); }

void AD_VIEW_Script::Update() {
    // For this scope input is read in the name of this component, the same owner under which
    // Claim_Input takes the pointer and the back key.
    vq::Input::ReadingAs reading(this);
    // Unscaled time lets the advertisement run on while the game is paused by its time scale.
    vq::AdNetwork::Shared().Tick(vq::Time::unscaledDeltaTime());
}

void AD_VIEW_Script::LateUpdate() {
    // Repeating this each frame is what releases the input after the advertisement has closed.
    Hold_Input();
    std::optional<vq::ShowingAd> ad = vq::AdNetwork::Shared().Showing();
    if (Root->activeSelf() != ad.has_value()) Root->SetActive(ad.has_value());
    if (ad) Draw(*ad);
}

// LateUpdate no longer runs on a disabled component, so claims still held would otherwise keep the
// pointer and the back key from the game.
void AD_VIEW_Script::OnDisable() { Claim_Input(false); }

void AD_VIEW_Script::Hold_Input() { Claim_Input(vq::AdNetwork::Shared().Showing().has_value()); }

void AD_VIEW_Script::Claim_Input(bool Claim) {
    for (vq::InputClaim part : {vq::InputClaim::Pointer, vq::InputClaim::BackKey}) {
        if (Claim) vq::Input::Claim(part, this);
        else vq::Input::Release(part, this);
    }
}

void AD_VIEW_Script::Draw(const vq::ShowingAd& ad) {
    const float width = static_cast<float>(vq::Screen::width());
    const float height = static_cast<float>(vq::Screen::height());
    // Sized anew each frame, so a rotated or resized screen is followed.
    Place(*Root, {0, 0, width, height});
    // Everything is hidden first, so a part the layout leaves out this frame does not linger from
    // the last one.
    for (Element& element : Elements) element.Object->SetActive(false);
    for (const vq::AdOverlayElement& part : vq::AdOverlay::Layout(ad, width, height)) {
        Element& element = Elements[static_cast<std::size_t>(part.role)];
        element.Object->SetActive(true);
        Place(*element.Object, part.rect);
        if (element.Text) {
            element.Text->SetText(part.text);
            element.Text->SetColor(part.color);
            // The text takes 70% of its box's height: a box 100 pixels high at a canvas scale of 2
            // gives size 35. The floor of 1 guards against tiny boxes.
            element.Text->SetFontSize(std::max(1.0f, part.rect.height * 0.7f / Canvas->scaleFactor()));
        } else {
            element.Image->SetColor(part.color);
            // Half the height rounds the button's ends fully.
            if (part.role == Role::CloseButton) element.Image->SetCornerRadius(part.rect.height * 0.5f / Canvas->scaleFactor());
        }
    }
    Draw_Picture(width, height);
}

void AD_VIEW_Script::Draw_Picture(float width, float height) {
    for (std::size_t n = 0; n < Picture.size(); ++n) {
        // Picture was filled from Picture_Shapes in order, so the same index fits both.
        const Shape& shape = Picture_Shapes[n];
        vq::Rect pixels{shape.x * width, shape.y * height, shape.width * width, shape.height * height};
        // Round shapes keep their proportions whatever the screen's aspect.
        if (shape.roundness >= 0.5f) {
            // The box shrinks to a centred square. On a 1920 by 1080 screen the moon's 307.2 by
            // 280.8 pixels become 280.8 square, moved right by 13.2.
            const float side = std::min(pixels.width, pixels.height);
            pixels = {pixels.x + (pixels.width - side) * 0.5f, pixels.y + (pixels.height - side) * 0.5f, side, side};
        }
        Place(*Picture[n], pixels);
        auto* image = Picture[n]->GetComponent<vq::UiImage>();
        image->SetColor(shape.color);
        image->SetCornerRadius(shape.roundness * std::min(pixels.width, pixels.height) / Canvas->scaleFactor());
    }
}

// Puts the object at a pixel rectangle measured from the screen's bottom left. With anchors and
// pivot at that corner, the anchored position is simply the rectangle's corner divided by the
// scale: x of 300 pixels at scale 1.5 becomes 200.
void AD_VIEW_Script::Place(vq::GameObject& object, const vq::Rect& pixels) const {
    auto* rect = object.GetComponent<vq::UiRect>();
    const float scale = Canvas->scaleFactor();
    rect->SetAnchors({0, 0}, {0, 0});
    rect->SetPivot({0, 0});
    rect->SetSizeDelta({pixels.width / scale, pixels.height / scale});
    rect->SetAnchoredPosition({pixels.x / scale, pixels.y / scale});
}
