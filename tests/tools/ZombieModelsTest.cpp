// The committed zombie models (assets/5_Zombie/models/N.glb), read as the glTF binaries they are:
// one skin on the documented bones, the clips each kind's animator states play (named in its
// template as clips of its own model), each long enough for its events, every bone set by every
// clip, the texture embedded, a body within budget.
// A regeneration that breaks any of it fails here; remake with tools/art/zombies/make_all.sh.
#include <gtest/gtest.h>

#include "CommittedModel.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

namespace {

using nlohmann::json;
using namespace vq::test;

const std::string kAssets = VQ_SOURCE_ASSETS;

const std::set<std::string> kBones = {
    "Hips",       "Spine",      "Chest",     "Neck",       "Head",      "Jaw",
    "Shoulder_L", "UpperArm_L", "Forearm_L", "Hand_L",     "Thigh_L",   "Shin_L",  "Foot_L",
    "Shoulder_R", "UpperArm_R", "Forearm_R", "Hand_R",     "Thigh_R",   "Shin_R",  "Foot_R"};

struct Kind {
    int number;
    std::vector<std::string> clips;          // as the animator's states name them: "<model>#<clip>"
    std::map<std::string, double> lastEvent;  // the latest event time of each clip, by clip name
};

/// The clips a kind's animator plays and the events its table puts on them, from its template.
Kind KindFromTemplate(int n) {
    json t = json::parse(ReadFile(kAssets + "/5_Zombie/" + std::to_string(n) + ".json"));
    Kind kind{n, {}, {}};
    for (const json& c : t["components"]) {
        if (c.value("type", "") == "Animator")
            for (const json& state : c["controller"]["states"]) kind.clips.push_back(state.value("clip", ""));
        if (c.value("type", "") == "ANIMATOR_EVENT_Script")
            for (const json& row : c["Ani_Play_Event"]) {
                double& last = kind.lastEvent[row.value("Animation_Name", "")];
                last = std::max(last, row.value("Event_Time", 0.0));
            }
    }
    return kind;
}

class ZombieModelTest : public testing::TestWithParam<int> {
protected:
    void SetUp() override {
        kind_ = KindFromTemplate(GetParam());
        path_ = kAssets + "/5_Zombie/models/" + std::to_string(GetParam()) + ".glb";
        std::string error;
        gltf_ = GlbJson(ReadFile(path_), error);
        ASSERT_TRUE(error.empty()) << path_ << ": " << error;
        ASSERT_TRUE(gltf_.is_object()) << path_ << ": the JSON chunk does not parse";
    }
    std::string NodeName(int node) const { return gltf_["nodes"].at(std::size_t(node)).value("name", ""); }
    int ParentOf(int node) const {
        const json& nodes = gltf_["nodes"];
        for (std::size_t i = 0; i < nodes.size(); ++i)
            for (const json& c : nodes[i].value("children", json::array()))
                if (c.get<int>() == node) return int(i);
        return -1;
    }
    Kind kind_;
    std::string path_;
    json gltf_;
};

TEST_P(ZombieModelTest, HasOneSkinOnTheDocumentedBonesWithTheHeadItsOwnBone) {
    ASSERT_EQ(gltf_["skins"].size(), 1u) << path_;
    std::set<std::string> bones;
    int head = -1;
    for (const json& j : gltf_["skins"][0]["joints"]) {
        bones.insert(NodeName(j.get<int>()));
        if (NodeName(j.get<int>()) == "Head") head = j.get<int>();
    }
    EXPECT_EQ(bones, kBones) << path_;
    ASSERT_GE(head, 0);
    EXPECT_EQ(NodeName(ParentOf(head)), "Neck") << path_ << ": the head must turn on the neck alone";
    int skinned = 0;
    for (const json& node : gltf_["nodes"])
        if (node.contains("skin") && node.contains("mesh")) ++skinned;
    EXPECT_EQ(skinned, 1) << path_ << ": one skinned body";
}

TEST_P(ZombieModelTest, PlaysEveryClipOfItsStatesLongEnoughForItsEventsSettingEveryBone) {
    std::map<std::string, const json*> clips;
    for (const json& a : gltf_["animations"]) clips[a.value("name", "")] = &a;
    std::set<int> joints;
    for (const json& j : gltf_["skins"][0]["joints"]) joints.insert(j.get<int>());
    const std::string model = "5_Zombie/models/" + std::to_string(GetParam()) + ".glb#";
    EXPECT_GE(kind_.clips.size(), 10u) << path_ << ": idles, move, attack, flinches and falls";
    for (const std::string& state_clip : kind_.clips) {
        ASSERT_EQ(state_clip.rfind(model, 0), 0u) << state_clip << ": a kind plays its own model's clips";
        const std::string clip = state_clip.substr(model.size());
        auto it = clips.find(clip);
        ASSERT_NE(it, clips.end()) << path_ << " has no clip " << clip;
        const json& a = *it->second;
        double length = 0;
        std::set<int> turned;
        for (const json& channel : a["channels"]) {
            const json& sampler = a["samplers"].at(channel["sampler"].get<std::size_t>());
            EXPECT_EQ(sampler.value("interpolation", "LINEAR"), "LINEAR") << clip;
            const json& input = gltf_["accessors"].at(sampler["input"].get<std::size_t>());
            length = std::max(length, input["max"][0].get<double>());
            if (channel["target"].value("path", "") == "rotation") turned.insert(channel["target"]["node"].get<int>());
        }
        EXPECT_GE(length, 0.5) << path_ << " " << clip;
        // An attack's strike (its last event) comes before the clip ends, with time to recover.
        EXPECT_GT(length, kind_.lastEvent[clip] + 0.2) << path_ << " " << clip;
        // A bone a clip leaves out keeps the previous clip's pose in the engine.
        EXPECT_EQ(turned, joints) << path_ << " " << clip << " leaves bones unset";
    }
}

TEST_P(ZombieModelTest, HasAnEmbeddedPictureAndABodyWithinItsTriangleBudget) {
    std::size_t triangles = 0;
    for (const json& mesh : gltf_["meshes"])
        for (const json& p : mesh["primitives"]) {
            EXPECT_TRUE(p["attributes"].contains("JOINTS_0") && p["attributes"].contains("WEIGHTS_0")) << path_;
            EXPECT_TRUE(p["attributes"].contains("TEXCOORD_0")) << path_;
            triangles += gltf_["accessors"].at(p["indices"].get<std::size_t>())["count"].get<std::size_t>() / 3;
        }
    EXPECT_GE(triangles, 3000u) << path_;
    EXPECT_LE(triangles, 6000u) << path_;
    ExpectPicturesInside(gltf_, path_);
}

INSTANTIATE_TEST_SUITE_P(EveryKind, ZombieModelTest, testing::Range(1, 11),
                         [](const testing::TestParamInfo<int>& info) { return "Kind" + std::to_string(info.param); });

}  // namespace
