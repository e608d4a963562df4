// The sound manager's template and the number list agree with the sounds the build makes.
#include <gtest/gtest.h>

#include <string>

#include "SoundCatalog.h"
#include "platform/json/Json.h"
#include "platform/resources/Resources.h"

namespace vq::synth {
namespace {

// Checks the sound manager's prefab text and the number list page against SoundCatalog. The
// template test parses the prefab, reads clips and classes by sound number, then takes the name in
// each source field and looks up the child object of that name here, where an unknown name gives
// nullptr. The returned pointer refers into the parsed object, which must therefore outlive it.
const Json* ChildNamed(const Json& object, const std::string& name) {
    for (const Json& child : object["children"].AsArray())
        if (child["name"].AsString() == name) return &child;
    return nullptr;
}

TEST(SoundManagerTemplateTest, ListsEveryNumberedSoundAndItsTwoSources) {
    const auto text = resources::LoadText("90_Common_Prefab/SoundManager");
    ASSERT_TRUE(text.has_value());
    const auto object = Json::Parse(*text);
    ASSERT_TRUE(object.has_value());
    EXPECT_EQ((*object)["name"].AsString(), "SoundManager");

    const Json& manager = (*object)["components"][0];
    EXPECT_EQ(manager["type"].AsString(), "SoundManager");
    const Json& clips = manager["Audio_Clip"];
    // Sizes are asserted before the loop because the sound number is used directly as an index
    // into both arrays.
    ASSERT_EQ(clips.Size(), SoundCatalog().size());
    const Json& classes = manager["Audio_Class"];
    ASSERT_EQ(classes.Size(), SoundCatalog().size());
    for (const SoundEntry& entry : SoundCatalog()) {
        const auto n = static_cast<std::size_t>(entry.number);
        EXPECT_EQ(clips[n].AsString(), "sounds/" + std::to_string(entry.number));
        // Each sound is mixed in the class it was levelled for; silence in none.
        EXPECT_EQ(classes[n].AsString(), entry.kind == SoundKind::Silence ? "" : std::string(KindName(entry.kind))) << entry.number;
    }
    // The fallback of -1 differs from the expected 1, so an absent volume field fails instead of
    // passing by default.
    EXPECT_EQ(manager.Get("Sound_EFF_Volume", -1.0f), 1.0f);
    EXPECT_EQ(manager.Get("Sound_BGM_Volume", -1.0f), 1.0f);

    struct Source {
        const char* field;
        bool loops;
    };
    for (const Source& source : {Source{"Audio_Source_Effect", false}, Source{"Audio_Source_Loop", true}}) {
        SCOPED_TRACE(source.field);
        const Json* child = ChildNamed(*object, manager[source.field].AsString());
        ASSERT_NE(child, nullptr);
        const Json& audio = (*child)["components"][0];
        EXPECT_EQ(audio["type"].AsString(), "AudioSource");
        // The fallback is the opposite of the expected value: for the looping source it is false,
        // so leaving the field out is reported. The spatial check below does the same with true.
        EXPECT_EQ(audio.Get("loop", !source.loops), source.loops);
        EXPECT_FALSE(audio.Get("spatial", true)) << "heard from no place";
    }
}

TEST(SoundManagerTemplateTest, NumberListPageMatchesTheCatalog) {
    const auto page = resources::ReadFile(resources::AssetsRoot() + "/sounds/INDEX.md");
    ASSERT_TRUE(page.has_value());
    // Compares the whole page as text, so a changed space or line end fails as well as a changed
    // entry.
    EXPECT_EQ(*page, IndexMarkdown()) << "regenerate with: sound_synth --index > assets/sounds/INDEX.md";
}

}  // namespace
}  // namespace vq::synth
