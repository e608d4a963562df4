/*
 * Turns each event the input system applies, and each change of focus, into a line of text that
 * begins with the frame number. Start opens the file, writes the header and only then sets the two
 * taps, whose callbacks reach the file through gRecording. An input event passes through Describe
 * for its words and then Write for its frame, while focus goes straight to Write. Stop takes the
 * taps away before it frees the recording.
 */
#include "platform/input/InputRecorder.h"

#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>

#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/input/Input.h"

namespace vq::recorder {
namespace {

struct Recording {
    std::ofstream out;
    // -1 until the first event is written, so that event causes no flush.
    long lastFrame = -1;
};
// Set before the taps and cleared after them, because Write dereferences it unchecked.
std::unique_ptr<Recording> gRecording;

const char* ButtonName(int button) {
    switch (button) {
        case 0: return "left";
        case 1: return "right";
        default: return "middle";
    }
}

const char* PhaseName(TouchPhase phase) {
    switch (phase) {
        case TouchPhase::Began: return "began";
        case TouchPhase::Moved:
        // The script format has no word for a stationary finger.
        case TouchPhase::Stationary: return "moved";
        case TouchPhase::Ended: return "ended";
        case TouchPhase::Canceled: return "canceled";
    }
    return "moved";
}

// Enough digits that a replay reads back the very same float.
std::string Number(float value) {
    // Nine significant digits identify a float: 0.1f is written as 0.100000001.
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", static_cast<double>(value));
    return text;
}

void Write(const std::string& event) {
    Recording& r = *gRecording;
    long frame = Engine::Main().framesRun();
    // With events in frames 10, 10 and 12, the flush comes just before the line for 12.
    if (frame != r.lastFrame && r.lastFrame >= 0) r.out.flush();  // a crash keeps the frames before it
    r.lastFrame = frame;
    r.out << frame << ' ' << event << '\n';
}

std::string Describe(const InputEvent& e) {
    const char* upDown = e.down ? "down" : "up";
    switch (e.kind) {
        case InputEvent::KeyEv: return std::string("key ") + KeyName(static_cast<Key>(e.code)) + " " + upDown;
        case InputEvent::ButtonEv: return std::string("mouse ") + ButtonName(e.code) + " " + upDown;
        case InputEvent::Move:
            return "move " + Number(e.position.x) + " " + Number(e.position.y) + " " + Number(e.delta.x) + " " + Number(e.delta.y);
        case InputEvent::Wheel: return "wheel " + Number(e.amount);
        case InputEvent::TouchEv:
            return "touch " + std::to_string(e.code) + " " + PhaseName(e.phase) + " " + Number(e.position.x) + " " + Number(e.position.y);
        case InputEvent::Quit: return "quit";
        case InputEvent::PadButtonEv: return std::string("pad ") + PadButtonName(static_cast<PadButton>(e.code)) + " " + upDown;
        case InputEvent::PadAxisEv: return std::string("axis ") + PadAxisName(static_cast<PadAxis>(e.code)) + " " + Number(e.amount);
        case InputEvent::PadRemoved: return "";  // a replay plays every pad as one that stays plugged in
    }
    return "";
}

}  // namespace

bool Start(const std::string& path, const std::string& header, std::string* error) {
    // Ends an earlier recording first, even if the new file then fails to open.
    Stop();
    auto recording = std::make_unique<Recording>();
    recording->out.open(path, std::ios::trunc);
    if (!recording->out) {
        if (error) *error = "cannot write the recording " + path;
        return false;
    }
    std::istringstream lines(header);
    for (std::string line; std::getline(lines, line);) recording->out << "# " << line << '\n';
    recording->out.flush();
    gRecording = std::move(recording);
    Input::SetTap([](const InputEvent& e) {
        // An empty description leaves no line.
        if (std::string event = Describe(e); !event.empty()) Write(event);
    });
    Application::SetTap([](bool focused) { Write(focused ? "focus gained" : "focus lost"); });
    return true;
}

void Stop() {
    if (!gRecording) return;
    Input::SetTap({});
    Application::SetTap({});
    gRecording->out.flush();
    gRecording.reset();
}

}  // namespace vq::recorder
