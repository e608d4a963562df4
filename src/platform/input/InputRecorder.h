#pragma once
// Writes what the player does (keys, mouse, game controller, touches, focus) as an input script
// that --input plays back, so that a run showing a fault can be sent and replayed.
#include <string>

namespace vq::recorder {

/// Starts writing to `path`, each frame's events as they are applied, the file kept up to date
/// frame by frame; `header` goes first as comment lines. False and why when it cannot be written.
bool Start(const std::string& path, const std::string& header, std::string* error);
/// Stops listening and closes the file.
void Stop();

}  // namespace vq::recorder
