#pragma once
// Content by resource path under assets/ ("5_Zombie/3", "102_LanguageFile/ko/TextData").
#include <optional>
#include <string>
#include <string_view>

namespace vq::resources {

/// The assets folder: $VQ_ASSETS, else an installed game's share/vantorquill/assets, else
/// assets/ beside or above the program, else the source tree's.
const std::string& AssetsRoot();
void SetAssetsRoot(std::string root);
/// Where build-time tools put generated content ($VQ_GENERATED_ASSETS, an installed game's
/// share/vantorquill/generated-assets, or the build's folder).
const std::string& GeneratedRoot();

/// The file behind a resource path, under the assets folder or the generated one: the path as
/// given, or with .json, .txt, .wav or .png added. Absolute paths and ".." are refused.
std::optional<std::string> Locate(std::string_view resourcePath);
/// The text of a resource, or nothing (with an error in the log) when it is missing.
std::optional<std::string> LoadText(std::string_view resourcePath);
/// A whole file's bytes, or nothing.
std::optional<std::string> ReadFile(const std::string& path);

}  // namespace vq::resources
