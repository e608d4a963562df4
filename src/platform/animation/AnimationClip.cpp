/*
 * Builds keyframed clips and samples them. Parse checks authored JSON and Make takes curves built
 * in code; both align the rotation keys and can derive the length from the last key. Playback
 * first maps its running time into the clip with LocalTime, then calls Sample, which finds the
 * keys around that time with Bracket and blends them. Bracket searches by time, so keys must stay
 * in time order, and AddEvent keeps the events sorted in the same way.
 */
#include "platform/animation/AnimationClip.h"

#include <algorithm>
#include <cmath>

namespace vq {
namespace {

// Reads [time, v0, v1, ...] rows with `width` values each; false (with a reason) on a bad row.
bool ReadRows(const Json& rows, std::size_t width, std::vector<std::vector<float>>& out, std::string& error) {
    if (!rows.IsArray()) {
        error = "keys are not a list";
        return false;
    }
    float last = 0;
    for (const Json& row : rows.AsArray()) {
        if (!row.IsArray() || row.Size() != width + 1) {
            error = "a key is not [time, " + std::to_string(width) + " numbers]";
            return false;
        }
        std::vector<float> values;
        for (const Json& v : row.AsArray()) {
            if (!v.IsNumber() || !std::isfinite(v.AsDouble())) {
                error = "a key holds a value that is not a finite number";
                return false;
            }
            values.push_back(v.AsFloat());
        }
        // Equal times are allowed: two keys at 0.6 make a sudden jump from one value to the other.
        if (values[0] < 0 || (!out.empty() && values[0] < last)) {
            error = "key times must be zero or more and must not go back";
            return false;
        }
        last = values[0];
        out.push_back(std::move(values));
    }
    return true;
}

bool ReadVec3Keys(const Json& rows, std::vector<AnimationClip::Key<Vec3>>& keys, std::string& error) {
    std::vector<std::vector<float>> raw;
    if (!ReadRows(rows, 3, raw, error)) return false;
    for (const auto& r : raw) keys.push_back({r[0], {r[1], r[2], r[3]}});
    return true;
}

bool ReadRotationKeys(const Json& curve, std::vector<AnimationClip::Key<Quat>>& keys, std::string& error) {
    std::vector<std::vector<float>> raw;
    // Euler keys win when a curve has both forms. With neither, the channel stays empty and that
    // is no error.
    if (const Json* euler = curve.Find("rotation")) {
        if (!ReadRows(*euler, 3, raw, error)) return false;
        for (const auto& r : raw) keys.push_back({r[0], Quat::Euler(r[1], r[2], r[3])});
    } else if (const Json* quats = curve.Find("quaternion")) {
        if (!ReadRows(*quats, 4, raw, error)) return false;
        // Normalized, so authored values need not have length one exactly.
        for (const auto& r : raw) keys.push_back({r[0], Quat{r[1], r[2], r[3], r[4]}.Normalized()});
    }
    return true;
}

template <typename T>
float LastTime(const std::vector<AnimationClip::Key<T>>& keys) {
    return keys.empty() ? 0.0f : keys.back().time;
}

// The keys on either side of `time` and the blend factor between them.
template <typename T>
struct Span {
    // These refer into the key list, so a Span must not outlive it or be kept across a change to
    // it.
    const T& from;
    const T& to;
    float t;
};

template <typename T>
Span<T> Bracket(const std::vector<AnimationClip::Key<T>>& keys, float time, bool step) {
    // Finds the first key later than the time. With keys at 0 and 0.6, a time of 0.3 gives a
    // factor of 0.5. At two keys with the same time the later one wins. The list must not be
    // empty, which Sample checks first.
    auto after = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const auto& k) { return t < k.time; });
    // Before the first key or past the last there is nothing to blend with, so the end value is
    // held.
    if (after == keys.begin()) return {keys.front().value, keys.front().value, 0.0f};
    if (after == keys.end()) return {keys.back().value, keys.back().value, 0.0f};
    auto before = after - 1;
    if (step) return {before->value, before->value, 0.0f};
    float span = after->time - before->time;
    return {before->value, after->value, span > 0 ? (time - before->time) / span : 1.0f};
}

/// Neighbouring rotations on the same side, so that each step turns the short way.
void AlignRotations(std::vector<AnimationClip::Key<Quat>>& keys) {
    for (std::size_t i = 1; i < keys.size(); ++i) {
        Quat& q = keys[i].value;
        const Quat& p = keys[i - 1].value;
        // A quaternion and its negative are the same rotation, so the flip changes only the path
        // of the blend. Going forwards matters: each key is compared with a neighbour that is
        // already aligned.
        if (q.x * p.x + q.y * p.y + q.z * p.z + q.w * p.w < 0) q = {-q.x, -q.y, -q.z, -q.w};
    }
}

float LastKey(const AnimationClip::Curve& curve) {
    return std::max({LastTime(curve.position), LastTime(curve.rotation), LastTime(curve.scale)});
}

}  // namespace

std::shared_ptr<AnimationClip> AnimationClip::Parse(const Json& json, std::string_view defaultName, std::string& error) {
    if (!json.IsObject()) {
        error = "a clip is not a JSON object";
        return nullptr;
    }
    auto clip = std::make_shared<AnimationClip>();
    clip->name_ = json.Get("name", std::string(defaultName).c_str());
    clip->loop_ = json.Get("loop", false);
    float lastKey = 0;
    for (const Json& c : json["curves"].AsArray()) {
        if (!c.IsObject()) {
            error = "a curve is not a JSON object";
            return nullptr;
        }
        Curve curve;
        curve.path = c.Get("path", "");
        // An absent channel keeps no keys and is left alone by Sample, while a malformed one fails
        // the whole clip.
        if (const Json* p = c.Find("position"); p && !ReadVec3Keys(*p, curve.position, error)) return nullptr;
        if (!ReadRotationKeys(c, curve.rotation, error)) return nullptr;
        if (const Json* s = c.Find("scale"); s && !ReadVec3Keys(*s, curve.scale, error)) return nullptr;
        AlignRotations(curve.rotation);
        lastKey = std::max(lastKey, LastKey(curve));
        clip->curves_.push_back(std::move(curve));
    }
    const Json* length = json.Find("length");
    // An authored length may differ from the last key's time: with a last key at 0.6 and a length
    // of 1.2, the last pose is held for the second half. The fallback of -1 is there for the check
    // below to reject.
    clip->length_ = length ? length->AsFloat(-1) : lastKey;
    if (!std::isfinite(clip->length_) || clip->length_ < 0) {
        error = "the length is not a number of seconds";
        return nullptr;
    }
    for (const Json& e : json["events"].AsArray()) {
        if (!e.IsObject() || !e["handler"].IsString() || !e["time"].IsNumber()) {
            error = "an event needs a time and a handler name";
            return nullptr;
        }
        // Goes through AddEvent, so events may be authored in a different order from their times.
        clip->AddEvent({e["time"].AsFloat(), e["handler"].AsString(), e["argument"]});
    }
    return clip;
}

// Does none of Parse's checks on the keys; the caller must pass finite values in time order.
std::shared_ptr<AnimationClip> AnimationClip::Make(std::string name, std::vector<Curve> curves, float length, bool loop) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name_ = std::move(name);
    clip->loop_ = loop;
    float lastKey = 0;
    for (Curve& curve : curves) {
        AlignRotations(curve.rotation);
        lastKey = std::max(lastKey, LastKey(curve));
    }
    clip->curves_ = std::move(curves);
    // Zero is kept as a real length; only a negative one asks for the last key's time.
    clip->length_ = length < 0 ? lastKey : length;
    return clip;
}

// For a length of 2, a time of 5 gives 1 when looping and 2 otherwise, and a looping time of
// exactly 4 gives 0. Zero or negative times give the start.
float AnimationClip::LocalTime(double time, bool looping) const {
    if (length_ <= 0 || time <= 0) return 0;
    if (!looping) return static_cast<float>(std::min<double>(time, length_));
    // Wrapped as a double before narrowing, so a loop that has run for long keeps its precision.
    return static_cast<float>(std::fmod(time, static_cast<double>(length_)));
}

// Writes only the channels that have keys, so the caller must fill the pose beforehand with the
// values to keep. The index is not checked against the number of curves.
void AnimationClip::Sample(std::size_t index, float time, LocalPose& pose) const {
    const Curve& curve = curves_[index];
    if (!curve.position.empty()) {
        Span<Vec3> s = Bracket(curve.position, time, curve.positionStep);
        pose.position = Lerp(s.from, s.to, s.t);
    }
    if (!curve.rotation.empty()) {
        Span<Quat> s = Bracket(curve.rotation, time, curve.rotationStep);
        pose.rotation = Quat::Slerp(s.from, s.to, s.t);
    }
    if (!curve.scale.empty()) {
        Span<Vec3> s = Bracket(curve.scale, time, curve.scaleStep);
        pose.scale = Lerp(s.from, s.to, s.t);
    }
}

void AnimationClip::AddEvent(AnimationEvent event) {
    auto at = std::upper_bound(events_.begin(), events_.end(), event.time,
                               [](float t, const AnimationEvent& e) { return t < e.time; });
    // Inserting can move the stored events, so references into events() do not hold across this
    // call.
    events_.insert(at, std::move(event));
}

}  // namespace vq
