/*
 * Reads the state of the game from the scene and the interface and hands it out as plain values.
 * Nothing is kept between calls, so an answer holds only for the moment it was asked. Number
 * builds on Text and Numbers, and View turns the camera's forward vector into angles. A camera or
 * label that is not shown gives an empty optional or the caller's fallback, not an error.
 */
#include "autoplay/AUTOPLAY_EYES.h"

#include <cctype>
#include <cmath>

#include "autoplay/AUTOPLAY_HANDS.h"
#include "platform/components/CameraComponent.h"
#include "platform/components/Collider.h"
#include "platform/components/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"
#include "platform/ui/UiText.h"

std::optional<AUTOPLAY_VIEW> AUTOPLAY_EYES::View() {
    vq::CameraComponent* camera = vq::CameraComponent::main();
    if (!camera || !camera->gameObject().activeInHierarchy()) return std::nullopt;
    AUTOPLAY_VIEW view;
    view.Eye = camera->transform().position();
    view.Forward = camera->transform().forward();
    view.Yaw = Yaw_Of(view.Forward);
    view.Pitch = Pitch_Of(view.Forward);
    return view;
}

std::vector<vq::Vec3> AUTOPLAY_EYES::Zombies() {
    std::vector<vq::Vec3> standing;
    for (vq::GameObject* zombie : vq::World::Main().FindAllWithTag("Zombie")) {
        for (vq::Transform* child : zombie->transform().children()) {
            vq::GameObject& part = child->gameObject();
            // The hit box is the one collider that is no body part: it goes when the zombie falls.
            vq::Collider* box = part.GetComponent<vq::Collider>();
            if (!box || part.GetComponent<vq::Rigidbody>() || !part.activeInHierarchy()) continue;
            // The box centre is local to its part and has to be brought into world space. The
            // break below allows one point per zombie.
            standing.push_back(child->TransformPoint(box->center()));
            break;
        }
    }
    return standing;
}

std::optional<std::string> AUTOPLAY_EYES::Text(std::string_view name) {
    vq::GameObject* label = AUTOPLAY_HANDS::Visible(name);
    if (!label) return std::nullopt;
    vq::UiText* text = label->GetComponent<vq::UiText>();
    if (!text) return std::nullopt;
    return text->text();
}

int AUTOPLAY_EYES::Number(std::string_view name, int fallback) {
    std::optional<std::string> text = Text(name);
    if (!text) return fallback;
    std::vector<int> numbers = Numbers(*text);
    return numbers.empty() ? fallback : numbers.front();
}

std::vector<int> AUTOPLAY_EYES::Numbers(std::string_view text) {
    std::vector<int> numbers;
    long value = 0;
    bool reading = false;
    // Goes one step past the end, where a space stands in, so that a number at the very end is
    // closed by the same branch as the others.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        char c = i < text.size() ? text[i] : ' ';
        // A comma belongs to a number only when a digit follows directly: "5, 6" gives 5 and 6,
        // but "5,6" gives 56.
        bool grouping = c == ',' && reading && i + 1 < text.size() && std::isdigit(static_cast<unsigned char>(text[i + 1]));
        if (std::isdigit(static_cast<unsigned char>(c))) {
            value = std::min(value * 10 + (c - '0'), 2000000000L);
            reading = true;
        } else if (!grouping && reading) {
            numbers.push_back(static_cast<int>(value));
            value = 0;
            reading = false;
        }
    }
    return numbers;
}

// With x before z, +z is 0 degrees and +x is 90.
float AUTOPLAY_EYES::Yaw_Of(vq::Vec3 direction) { return std::atan2(direction.x, direction.z) * vq::kRad2Deg; }

float AUTOPLAY_EYES::Pitch_Of(vq::Vec3 direction) {
    float flat = std::sqrt(direction.x * direction.x + direction.z * direction.z);
    // The sign is turned because y grows upward while pitch grows downward: straight up gives -90.
    return -std::atan2(direction.y, flat) * vq::kRad2Deg;
}

float AUTOPLAY_EYES::Angle_Delta(float a, float b) {
    // std::fmod keeps the sign of its first argument, hence the correction below. From 170 to
    // -170: -160 becomes 200, and the result is 20, the short way round.
    float d = std::fmod(b - a + 180.0f, 360.0f);
    if (d < 0) d += 360.0f;
    return d - 180.0f;
}
