// The committed zombie models (assets/5_Zombie/models/N.glb), read as the glTF binaries they are:
// one skin on the documented bones, the clips each kind's animator states play at the lengths of
// the shared clips, every bone set by every clip, the texture embedded, a body within budget.
// A regeneration that breaks any of it fails here; remake with tools/art/zombies/make_all.sh.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using nlohmann::json;

const std::string kAssets = VQ_SOURCE_ASSETS;

const std::set<std::string> kBones = {
    "Hips",       "Spine",      "Chest",     "Neck",       "Head",      "Jaw",
    "Shoulder_L", "UpperArm_L", "Forearm_L", "Hand_L",     "Thigh_L",   "Shin_L",  "Foot_L",
    "Shoulder_R", "UpperArm_R", "Forearm_R", "Hand_R",     "Thigh_R",   "Shin_R",  "Foot_R"};

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

std::uint32_t Word(const std::string& bytes, std::size_t at) {
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= std::uint32_t(static_cast<unsigned char>(bytes[at + std::size_t(i)])) << (8 * i);
    return v;
}

/// The JSON chunk of a .glb, after checking the header and that both chunks fit the file.
json GlbJson(const std::string& bytes, std::string& error) {
    if (bytes.size() < 28 || bytes.compare(0, 4, "glTF") != 0) return error = "not a glTF binary", json();
    if (Word(bytes, 4) != 2) return error = "not glTF 2", json();
    if (Word(bytes, 8) != bytes.size()) return error = "the header's length is not the file's", json();
    const std::uint32_t jsonLength = Word(bytes, 12);
    if (Word(bytes, 16) != 0x4E4F534Au || 20u + jsonLength > bytes.size()) return error = "no JSON chunk", json();
    const std::size_t bin = 20u + jsonLength;
    if (bin + 8 > bytes.size() || Word(bytes, bin + 4) != 0x004E4942u || bin + 8 + Word(bytes, bin) > bytes.size())
        return error = "no binary chunk", json();
    return json::parse(bytes.substr(20, jsonLength), nullptr, false);
}

struct Kind {
    int number;
    std::vector<std::string> clips;  // without the "zombie_" prefix
};

/// The clips a kind's animator plays, from its template: the default idle, its own idle, move
/// and attack, the three flinches and the five falls.
Kind KindFromTemplate(int n) {
    json t = json::parse(ReadFile(kAssets + "/5_Zombie/" + std::to_string(n) + ".json"));
    json stats;
    for (const json& c : t["components"])
        if (c.value("type", "") == "ZOMBIE_Script") stats = c;
    std::set<std::string> clips = {"idle1", "damage1", "damage2", "damage3", "die1", "die2", "die3", "die4", "die5"};
    clips.insert("idle" + std::to_string(stats.value("Zombie_Idel_Index", 0) + 1));
    clips.insert("move" + std::to_string(stats.value("Zombie_Move_Index", 0) + 1));
    clips.insert("attack" + std::to_string(stats.value("Zombie_Atk_Index", 0) + 1));
    return {n, {clips.begin(), clips.end()}};
}

double SharedClipLength(const std::string& clip) {
    return json::parse(ReadFile(kAssets + "/anim/zombie_" + clip + ".json")).value("length", -1.0);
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

TEST_P(ZombieModelTest, PlaysEveryClipOfItsStatesAtTheSharedLengthSettingEveryBone) {
    std::map<std::string, const json*> clips;
    for (const json& a : gltf_["animations"]) clips[a.value("name", "")] = &a;
    std::set<int> joints;
    for (const json& j : gltf_["skins"][0]["joints"]) joints.insert(j.get<int>());
    for (const std::string& clip : kind_.clips) {
        auto it = clips.find("zombie_" + clip);
        ASSERT_NE(it, clips.end()) << path_ << " has no clip zombie_" << clip;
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
        EXPECT_NEAR(length, SharedClipLength(clip), 1e-3) << path_ << " zombie_" << clip;
        // A bone a clip leaves out keeps the previous clip's pose in the engine.
        EXPECT_EQ(turned, joints) << path_ << " zombie_" << clip << " leaves bones unset";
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
    ASSERT_FALSE(gltf_.value("images", json::array()).empty()) << path_;
    for (const json& image : gltf_["images"]) {
        EXPECT_TRUE(image.contains("bufferView")) << path_ << ": pictures travel inside the model";
        EXPECT_EQ(image.value("mimeType", ""), "image/png") << path_;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryKind, ZombieModelTest, testing::Range(1, 11),
                         [](const testing::TestParamInfo<int>& info) { return "Kind" + std::to_string(info.param); });

}  // namespace
