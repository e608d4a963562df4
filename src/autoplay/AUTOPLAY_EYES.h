#pragma once
// What the bot sees: the view camera, the zombies that are still standing (their hit boxes
// are shown only while they live), and the numbers written on the interface.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"

struct AUTOPLAY_VIEW {
    vq::Vec3 Eye;
    vq::Vec3 Forward;
    float Yaw = 0;    // degrees, turning right is positive
    float Pitch = 0;  // degrees, looking down is positive
};

class AUTOPLAY_EYES {
public:
    /// The main camera's place and direction; nothing when no camera is shown.
    static std::optional<AUTOPLAY_VIEW> View();
    /// The centres of the hit boxes of every zombie still standing.
    static std::vector<vq::Vec3> Zombies();
    /// The text of a shown label; nothing when it is not on screen.
    static std::optional<std::string> Text(std::string_view name);
    /// The first whole number written on a shown label, or `fallback`.
    static int Number(std::string_view name, int fallback);
    /// The whole numbers written in a text, in order ("12 / 120" gives 12 and 120; "1,200" gives 1200).
    static std::vector<int> Numbers(std::string_view text);

    /// Yaw and pitch (degrees) of a direction, in the camera's convention.
    static float Yaw_Of(vq::Vec3 direction);
    static float Pitch_Of(vq::Vec3 direction);
    /// The signed difference b − a folded into [-180, 180).
    static float Angle_Delta(float a, float b);
};
