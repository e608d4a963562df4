// The committed weapon models (assets/3_Player_Prefab/models/INDEX.glb), read as the glTF
// binaries they are, against the templates that show them: the node tree the weapon scripts and
// clips address, every clip a template names present at a length its routine can wait on and
// setting every moving node, a weapon within its triangle budget, its pictures embedded.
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

const std::string kAssets = VQ_SOURCE_ASSETS;

// name: parent
const std::map<std::string, std::string> kNodes = {
    {"View", "Viewmodel"},  {"Gun", "View"},        {"Action", "Gun"},       {"Mag", "Gun"},        {"Muzzle", "Gun"},
    {"Sight", "Gun"},       {"Port", "Gun"},        {"Hand_R", "View"},     {"Forearm_R", "View"},   {"Arm_R", "View"},     {"Hand_L", "View"},
    {"Forearm_L", "View"},  {"Arm_L", "View"},      {"Knife", "Hand_L"},     {"Grenade", "Hand_L"}, {"Round", "Hand_L"}};
const std::set<std::string> kMoving = {"View", "Gun", "Action", "Mag", "Hand_R", "Hand_L", "Forearm_L", "Forearm_R", "Knife", "Grenade"};

class WeaponModelsTest : public testing::TestWithParam<int> {
protected:
    void SetUp() override {
        const std::string index = std::to_string(GetParam());
        path_ = kAssets + "/3_Player_Prefab/models/" + index + ".glb";
        std::string error;
        gltf_ = GlbJson(ReadFile(path_), error);
        ASSERT_TRUE(error.empty()) << path_ << ": " << error;
        ASSERT_TRUE(gltf_.is_object()) << path_ << ": the JSON chunk does not parse";
        json weapon = json::parse(ReadFile(kAssets + "/3_Player_Prefab/Weapon/" + index + ".json"));
        fire_speed_ = weapon["components"][0].value("Fire_Speed", 0.0);
        for (const json& child : weapon["children"])
            for (const json& c : child.value("components", json::array()))
                if (c.value("type", "") == "Animation") clips_ = c["clips"];
        ASSERT_FALSE(clips_.empty()) << index << " names no clips";
    }
    std::string Name(std::size_t node) const { return gltf_["nodes"].at(node).value("name", ""); }

    std::string path_;
    json gltf_, clips_;
    double fire_speed_ = 0;
};

TEST_P(WeaponModelsTest, HasTheNodeTreeTheScriptsAndClipsAddress) {
    std::map<std::string, std::string> parents;
    for (std::size_t i = 0; i < gltf_["nodes"].size(); ++i)
        for (const json& c : gltf_["nodes"][i].value("children", json::array())) parents[Name(c.get<std::size_t>())] = Name(i);
    for (const auto& [node, parent] : kNodes) EXPECT_EQ(parents[node], parent) << path_ << " " << node;
    EXPECT_EQ(gltf_["scenes"][0]["nodes"].size(), 1u) << path_ << ": one root, Viewmodel";
}

TEST_P(WeaponModelsTest, PlaysEveryClipItsTemplateNamesSettingEveryMovingNode) {
    std::map<std::string, const json*> clips;
    for (const json& a : gltf_["animations"]) clips[a.value("name", "")] = &a;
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
            length = std::max(length, gltf_["accessors"].at(sampler["input"].get<std::size_t>())["max"][0].get<double>());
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
        if (!node.contains("mesh") || (name != "Gun" && name != "Action" && name != "Mag")) continue;
        for (const json& p : gltf_["meshes"].at(node["mesh"].get<std::size_t>())["primitives"])
            weapon += gltf_["accessors"].at(p["indices"].get<std::size_t>())["count"].get<std::size_t>() / 3;
    }
    EXPECT_GE(weapon, 1200u) << path_;
    EXPECT_LE(weapon, 5000u) << path_;
    ExpectPicturesInside(gltf_, path_);
}

INSTANTIATE_TEST_SUITE_P(EveryWeapon, WeaponModelsTest, testing::Range(10000, 10017),
                         [](const testing::TestParamInfo<int>& info) { return "Weapon" + std::to_string(info.param); });

}  // namespace
