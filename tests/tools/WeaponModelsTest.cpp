// The committed weapon models (assets/3_Player_Prefab/models/INDEX.glb), read as the glTF
// binaries they are, against the templates that show them: the node tree the weapon scripts and
// clips address, every clip a template names present at a length its routine can wait on and
// setting every moving node, a weapon within its triangle budget, its pictures embedded, every
// triangle facing the way its corners' normals point.
// A regeneration that breaks any of it fails here; remake with tools/art/weapons/make_all.sh.
#include <gtest/gtest.h>

#include "CommittedModel.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

namespace {

using nlohmann::json;
using namespace vq::test;

// Checks one weapon's binary model against its JSON template, once per weapon index. SetUp loads
// both files into the fixture, and its fatal asserts keep the test bodies from running on a model
// that did not parse. The node, clip and budget tests work from the model's JSON chunk alone,
// joining nodes, meshes and accessors by index. The facing test also decodes vertex data from the
// raw bytes, which is why the fixture keeps them.
const std::string kAssets = VQ_SOURCE_ASSETS;

// name: parent
const std::map<std::string, std::string> kNodes = {
    {"View", "Viewmodel"},  {"Gun", "View"},        {"Action", "Gun"},       {"Mag", "Gun"},        {"Muzzle", "Gun"},
    {"Sight", "Gun"},       {"Port", "Gun"},        {"Hand_R", "View"},     {"Forearm_R", "View"},   {"Arm_R", "View"},     {"Hand_L", "View"},
    {"Forearm_L", "View"},  {"Arm_L", "View"},      {"Knife", "Hand_L"},     {"Grenade", "Hand_L"}, {"Round", "Hand_L"}};
// A subset of the keys of kNodes. Muzzle, Sight, Port, Round and both Arm nodes are checked for
// their parent, but a clip may leave them unset.
const std::set<std::string> kMoving = {"View", "Gun", "Action", "Mag", "Hand_R", "Hand_L", "Forearm_L", "Forearm_R", "Knife", "Grenade"};

class WeaponModelsTest : public testing::TestWithParam<int> {
protected:
    void SetUp() override {
        const std::string index = std::to_string(GetParam());
        path_ = kAssets + "/3_Player_Prefab/models/" + index + ".glb";
        std::string error;
        bytes_ = ReadFile(path_);
        gltf_ = GlbJson(bytes_, error);
        ASSERT_TRUE(error.empty()) << path_ << ": " << error;
        ASSERT_TRUE(gltf_.is_object()) << path_ << ": the JSON chunk does not parse";
        // Unlike GlbJson, this parse throws on a missing or malformed template, which ends the
        // test as a failure.
        json weapon = json::parse(ReadFile(kAssets + "/3_Player_Prefab/Weapon/" + index + ".json"));
        // Read from the first component only. Without the key the speed is 0, and a Fire clip then
        // cannot pass, as it must last over 0.05 and at most 0.001.
        fire_speed_ = weapon["components"][0].value("Fire_Speed", 0.0);
        // Looks at direct children only; if several carry an Animation, the last one's clips are
        // kept.
        for (const json& child : weapon["children"])
            for (const json& c : child.value("components", json::array()))
                if (c.value("type", "") == "Animation") clips_ = c["clips"];
        // With no clips, the clip test would loop zero times and pass.
        ASSERT_FALSE(clips_.empty()) << index << " names no clips";
    }
    std::string Name(std::size_t node) const { return gltf_["nodes"].at(node).value("name", ""); }

    std::string path_, bytes_;
    json gltf_, clips_;
    double fire_speed_ = 0;
};

TEST_P(WeaponModelsTest, HasTheNodeTreeTheScriptsAndClipsAddress) {
    std::map<std::string, std::string> parents;
    // glTF nodes list their children, not their parent, so the links are inverted here, keyed by
    // name.
    for (std::size_t i = 0; i < gltf_["nodes"].size(); ++i)
        for (const json& c : gltf_["nodes"][i].value("children", json::array())) parents[Name(c.get<std::size_t>())] = Name(i);
    // A node the model lacks gets an empty parent from operator[], so it fails the comparison.
    for (const auto& [node, parent] : kNodes) EXPECT_EQ(parents[node], parent) << path_ << " " << node;
    EXPECT_EQ(gltf_["scenes"][0]["nodes"].size(), 1u) << path_ << ": one root, Viewmodel";
}

TEST_P(WeaponModelsTest, PlaysEveryClipItsTemplateNamesSettingEveryMovingNode) {
    // The pointers refer into gltf_, so its animations must not change while this map is in use.
    std::map<std::string, const json*> clips;
    for (const json& a : gltf_["animations"]) clips[a.value("name", "")] = &a;
    // Drops the assets directory and its slash, giving for example
    // "3_Player_Prefab/models/10000.glb#".
    const std::string prefix = path_.substr(kAssets.size() + 1) + "#";
    for (const json& entry : clips_) {
        const std::string name = entry.value("name", "");
        EXPECT_EQ(entry.value("clip", ""), prefix + name) << "the template plays the model's own clip";
        auto it = clips.find(name);
        ASSERT_NE(it, clips.end()) << path_ << " has no clip " << name;
        double length = 0;
        std::set<std::string> moved;
        for (const json& channel : (*it->second)["channels"]) {
            const json& sampler = (*it->second)["samplers"].at(channel["sampler"].get<std::size_t>());
            EXPECT_EQ(sampler.value("interpolation", "LINEAR"), "LINEAR") << name;
            // The input accessor holds key times, so its max is the channel's last key. Channels
            // ending at 0.2 and 0.35 make a clip of 0.35.
            length = std::max(length, gltf_["accessors"].at(sampler["input"].get<std::size_t>())["max"][0].get<double>());
            // Any animated property counts as setting the node, be it translation, rotation or
            // scale.
            moved.insert(Name(channel["target"]["node"].get<std::size_t>()));
        }
        EXPECT_GT(length, 0.05) << path_ << " " << name;
        if (name == "Fire") EXPECT_LE(length, fire_speed_ + 1e-3) << path_ << ": the shot's clip ends before the next shot";
        for (const std::string& node : kMoving) EXPECT_TRUE(moved.count(node)) << path_ << " " << name << " leaves " << node;
    }
}

TEST_P(WeaponModelsTest, HasAWeaponWithinItsBudgetAndItsPicturesInside) {
    std::size_t weapon = 0;
    for (const json& node : gltf_["nodes"]) {
        const std::string name = node.value("name", "");
        // Hands, arms, knife and other nodes stay out of the count.
        if (!node.contains("mesh") || (name != "Gun" && name != "Action" && name != "Mag")) continue;
        for (const json& p : gltf_["meshes"].at(node["mesh"].get<std::size_t>())["primitives"])
            weapon += gltf_["accessors"].at(p["indices"].get<std::size_t>())["count"].get<std::size_t>() / 3;
    }
    EXPECT_GE(weapon, 1200u) << path_;
    EXPECT_LE(weapon, 5000u) << path_;
    ExpectPicturesInside(gltf_, path_);
}

// Triangles that join the wrong vertices (primitives sharing one index list that was rewritten for
// one of them) or normals turned inside out show as corners whose normals point away from their face.
TEST_P(WeaponModelsTest, EveryTriangleFacesTheWayItsCornersNormalsPoint) {
    for (const json& mesh : gltf_["meshes"])
        for (const json& p : mesh["primitives"]) {
            const std::vector<double> pos = AccessorValues(bytes_, gltf_, p["attributes"]["POSITION"].get<std::size_t>());
            const std::vector<double> normal = AccessorValues(bytes_, gltf_, p["attributes"]["NORMAL"].get<std::size_t>());
            const std::vector<double> index = AccessorValues(bytes_, gltf_, p["indices"].get<std::size_t>());
            // AccessorValues returns an empty list when the data does not fit the file; without
            // this check the loop below would pass having tested nothing.
            ASSERT_FALSE(pos.empty() || index.empty()) << path_ << " " << mesh.value("name", "");
            ASSERT_EQ(normal.size(), pos.size()) << path_;
            int away = 0;
            for (std::size_t t = 0; t + 2 < index.size(); t += 3) {
                std::size_t v[3];
                for (int c = 0; c < 3; ++c) v[c] = static_cast<std::size_t>(index[t + c]);
                // With 4 vertices pos holds 12 numbers: index 3 gives 9 and passes, index 4 gives
                // 12 and stops the test before an out-of-range read.
                ASSERT_LT(std::max({v[0], v[1], v[2]}) * 3, pos.size()) << path_ << ": an index past the vertices";
                double u[3], w[3];
                for (int k = 0; k < 3; ++k) {
                    u[k] = pos[v[1] * 3 + k] - pos[v[0] * 3 + k];
                    w[k] = pos[v[2] * 3 + k] - pos[v[0] * 3 + k];
                }
                // The cross product of two edges follows the winding order. Corners (0,0,0),
                // (1,0,0), (0,1,0) give (0,0,1); swapping the last two gives (0,0,-1), against a
                // normal of (0,0,1).
                const double face[3] = {u[1] * w[2] - u[2] * w[1], u[2] * w[0] - u[0] * w[2], u[0] * w[1] - u[1] * w[0]};
                if (face[0] * face[0] + face[1] * face[1] + face[2] * face[2] < 1e-18) continue;  // no area: never drawn
                for (std::size_t corner : v)
                    if (face[0] * normal[corner * 3] + face[1] * normal[corner * 3 + 1] + face[2] * normal[corner * 3 + 2] < 0) {
                        // One corner pointing away is enough, and the break counts the triangle
                        // once. A normal at a right angle to the face gives 0 and passes.
                        ++away;
                        break;
                    }
            }
            EXPECT_EQ(away, 0) << path_ << " " << mesh.value("name", "") << ": triangles facing away from their normals";
        }
}

// Range leaves out its end, so the indices run from 10000 to 10016.
INSTANTIATE_TEST_SUITE_P(EveryWeapon, WeaponModelsTest, testing::Range(10000, 10017),
                         [](const testing::TestParamInfo<int>& info) { return "Weapon" + std::to_string(info.param); });

}  // namespace
