/*
 * Runs NavMeshCache::LoadOrBake against a real file on disk and checks when a stored mesh is
 * reused and when it is baked again. The fixture gives each test its own folder, geometry and
 * matching hash. Tests then change one thing at a time, the hash, the file's bytes or the folder,
 * and read the outcome from the result's loaded flag, the file and the log. A mesh must come back
 * in each of these situations.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "LogCapture.h"
#include "NavTestMap.h"
#include "platform/navigation/NavMeshCache.h"

using namespace vq;
using namespace nav_test;

namespace {

class NavMeshCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's name in the path keeps tests that run side by side out of each other's files.
        folder_ = std::filesystem::path(VQ_TEST_BINARY_DIR) / "nav-cache" /
                  ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // Clears what an aborted run may have left, since an old file could turn an expected bake
        // into a load.
        std::filesystem::remove_all(folder_);
        // The maps folder is not created here, so the first bake has to create it.
        path_ = (folder_ / "maps" / "map1.navmesh").string();
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    NavMeshCache::Result LoadOrBake(std::uint64_t hash) { return NavMeshCache::LoadOrBake(path_, hash, geometry_, {}); }

    std::string ReadFile() const {
        std::ifstream in(path_, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    void WriteFile(const std::string& bytes) const {
        std::ofstream(path_, std::ios::binary | std::ios::trunc) << bytes;
    }

    std::filesystem::path folder_;
    std::string path_;
    NavGeometry geometry_ = Geometry();
    // Computed from geometry_, so it must stay declared after it.
    std::uint64_t hash_ = NavMeshBuilder::Hash(geometry_, {});
};

}  // namespace

TEST_F(NavMeshCacheTest, SameHashLoadsWhatWasBaked) {
    NavMeshCache::Result first = LoadOrBake(hash_);
    ASSERT_NE(first.mesh, nullptr);
    EXPECT_FALSE(first.loaded);
    ASSERT_TRUE(std::filesystem::exists(path_));

    NavMeshCache::Result second = LoadOrBake(hash_);
    ASSERT_NE(second.mesh, nullptr);
    EXPECT_TRUE(second.loaded);
    EXPECT_EQ(second.mesh->Serialize(), first.mesh->Serialize());
}

TEST_F(NavMeshCacheTest, ChangedHashBakesAgainAndReplacesTheFile) {
    LoadOrBake(hash_);
    NavGeometry moved = geometry_;
    // Centre and full size: the box covers x -6 to -4 and z 4 to 6, so the floor at (-5, 0, 5) is
    // no longer walkable.
    moved.AddBox({-5, 1, 5}, {2, 2, 2}, Mat4::Identity());
    const std::uint64_t movedHash = NavMeshBuilder::Hash(moved, {});
    ASSERT_NE(movedHash, hash_);

    NavMeshCache::Result rebaked = NavMeshCache::LoadOrBake(path_, movedHash, moved, {});
    ASSERT_NE(rebaked.mesh, nullptr);
    EXPECT_FALSE(rebaked.loaded);
    EXPECT_FALSE(rebaked.mesh->IsOnMesh({-5, 0, 5}));  // the new box is in it

    NavMeshCache::Result reloaded = NavMeshCache::LoadOrBake(path_, movedHash, moved, {});
    EXPECT_TRUE(reloaded.loaded);
    // The file now holds the moved map's hash, so the old hash misses.
    EXPECT_FALSE(LoadOrBake(hash_).loaded);
}

TEST_F(NavMeshCacheTest, DamagedFileIsBakedAgain) {
    LoadOrBake(hash_);
    const std::string good = ReadFile();
    struct Case {
        const char* name;
        std::function<std::string(std::string)> damage;
    };
    // Each function takes the good bytes by value, so damage never adds up from case to case.
    const Case cases[] = {
        {"empty", [](std::string) { return std::string(); }},
        {"text", [](std::string) { return std::string("not a navigation mesh at all"); }},
        {"header only", [](std::string b) { return b.substr(0, 12); }},
        {"cut in half", [](std::string b) { return b.substr(0, b.size() / 2); }},
        {"flipped byte in the mesh", [](std::string b) { b[b.size() - 100] ^= 0x1; return b; }},
        {"flipped byte in the hash", [](std::string b) { b[6] ^= 0x1; return b; }},
    };
    for (const Case& c : cases) {
        WriteFile(c.damage(good));
        NavMeshCache::Result result = LoadOrBake(hash_);
        ASSERT_NE(result.mesh, nullptr) << c.name;
        EXPECT_FALSE(result.loaded) << c.name;
        // Comparing whole files works because the same input bakes to the same bytes.
        EXPECT_EQ(ReadFile(), good) << c.name;  // written again, whole
    }
}

TEST_F(NavMeshCacheTest, UnwritableCacheStillGivesTheMesh) {
    std::filesystem::create_directories(folder_);
    // A plain file named maps blocks the creation of a folder with that name.
    std::ofstream(folder_ / "maps") << "a file where the folder should be";
    LogCapture log;
    NavMeshCache::Result result = LoadOrBake(hash_);
    ASSERT_NE(result.mesh, nullptr);
    EXPECT_FALSE(result.loaded);
    EXPECT_TRUE(log.Contains("could not be written"));
}
