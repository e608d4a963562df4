// The committed map models (assets/models/maps/NAME.glb), read as the glTF binaries they are,
// against their lightmaps (NAME_lightmap.png): every face's lightmap coordinates lie on the
// lightmap, no two faces cover the same texel, no texel is read (bilinear, one texel around a point)
// by two islands, and every island has texels of its own. A face off the lightmap or sharing texels
// reads light baked for some other place, or none: black road paint, a lit patch in a shadow.
// A regeneration that breaks any of it fails here; remake with tools/art/maps/make_all.sh.
#include <gtest/gtest.h>

#include "CommittedModel.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <nlohmann/json.hpp>
#include <numeric>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using nlohmann::json;
using namespace vq::test;

const std::string kAssets = VQ_SOURCE_ASSETS;

struct Corner {
    std::array<double, 3> position;
    std::array<double, 2> uv;  // lightmap coordinates, in texels
};

struct Triangle {
    std::array<Corner, 3> corners;
    std::string material;
};

/// The width of a PNG, from its header; 0 when the file is no PNG.
std::size_t PngWidth(const std::string& bytes) {
    if (bytes.size() < 24 || bytes.compare(1, 3, "PNG") != 0) return 0;
    std::size_t width = 0;
    for (std::size_t i = 16; i < 20; ++i) width = width << 8 | static_cast<unsigned char>(bytes[i]);
    return width;
}

/// Islands: triangles joined through corners at the same place whose lightmap coordinates are the
/// same within a hundredth of a texel (the unwrap leaves seams that fine between faces of one island).
std::vector<std::size_t> IslandOf(const std::vector<Triangle>& triangles) {
    std::vector<std::size_t> parent(triangles.size());
    std::iota(parent.begin(), parent.end(), 0);
    auto root = [&](std::size_t t) {
        while (parent[t] != t) t = parent[t] = parent[parent[t]];
        return t;
    };
    std::map<std::array<double, 3>, std::vector<std::pair<std::array<double, 2>, std::size_t>>> at;
    for (std::size_t t = 0; t < triangles.size(); ++t)
        for (const Corner& c : triangles[t].corners) {
            auto& here = at[c.position];
            for (const auto& [uv, other] : here)
                if (std::abs(uv[0] - c.uv[0]) < 0.01 && std::abs(uv[1] - c.uv[1]) < 0.01) parent[root(t)] = root(other);
            here.emplace_back(c.uv, t);
        }
    for (std::size_t t = 0; t < triangles.size(); ++t) parent[t] = root(t);
    return parent;
}

/// Whether a point lies inside the triangle by more than a thousandth of a texel.
bool StrictlyInside(const Triangle& t, double x, double y) {
    double sign = 0;
    for (int e = 0; e < 3; ++e) {
        const auto& a = t.corners[std::size_t(e)].uv;
        const auto& b = t.corners[std::size_t((e + 1) % 3)].uv;
        const double length = std::hypot(b[0] - a[0], b[1] - a[1]);
        if (length == 0) return false;
        const double distance = ((b[0] - a[0]) * (y - a[1]) - (b[1] - a[1]) * (x - a[0])) / length;
        if (std::abs(distance) < 1e-3 || distance * sign < 0) return false;
        sign = distance;
    }
    return true;
}

/// Whether the triangle meets the open square of half-side `half` around (x, y): the texels a
/// bilinear read anywhere on the triangle touches are those within one texel of it.
bool Meets(const Triangle& t, double x, double y, double half) {
    const auto& p = t.corners;
    for (int k = 0; k < 2; ++k) {
        const double centre = k == 0 ? x : y;
        const auto beyond = [&](const Corner& c, double side) { return (c.uv[std::size_t(k)] - centre) * side >= half; };
        if (std::all_of(p.begin(), p.end(), [&](const Corner& c) { return beyond(c, 1); }) ||
            std::all_of(p.begin(), p.end(), [&](const Corner& c) { return beyond(c, -1); }))
            return false;
    }
    for (int e = 0; e < 3; ++e) {
        const auto& a = p[std::size_t(e)].uv;
        const auto& b = p[std::size_t((e + 1) % 3)].uv;
        const double nx = a[1] - b[1], ny = b[0] - a[0];
        double low = 1e300, high = -1e300;
        for (const Corner& c : p) {
            const double d = nx * c.uv[0] + ny * c.uv[1];
            low = std::min(low, d), high = std::max(high, d);
        }
        const double centre = nx * x + ny * y, reach = half * (std::abs(nx) + std::abs(ny));
        if (centre + reach <= low || centre - reach >= high) return false;
    }
    return true;
}

std::string Where(const Triangle& t) {
    std::ostringstream out;
    out << t.material << " face at (";
    for (int k = 0; k < 3; ++k)
        out << (k ? ", " : "") << (t.corners[0].position[std::size_t(k)] + t.corners[1].position[std::size_t(k)] +
                                   t.corners[2].position[std::size_t(k)]) / 3;
    out << ")";
    return out.str();
}

class MapModelsTest : public testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        path_ = kAssets + "/models/maps/" + GetParam() + ".glb";
        size_ = PngWidth(ReadFile(kAssets + "/models/maps/" + GetParam() + "_lightmap.png"));
        ASSERT_GT(size_, 0u) << GetParam() << ": no lightmap beside the model";
        const std::string bytes = ReadFile(path_);
        std::string error;
        const json gltf = GlbJson(bytes, error);
        ASSERT_TRUE(error.empty()) << path_ << ": " << error;
        ASSERT_TRUE(gltf.is_object()) << path_ << ": the JSON chunk does not parse";
        for (const json& mesh : gltf.at("meshes"))
            for (const json& p : mesh.at("primitives")) {
                const std::string material = gltf.at("materials").at(p.value("material", 0u)).value("name", "");
                ASSERT_TRUE(p["attributes"].contains("TEXCOORD_1")) << path_ << ": " << material << " has no lightmap uvs";
                const auto positions = AccessorValues(bytes, gltf, p["attributes"]["POSITION"], error);
                const auto uvs = AccessorValues(bytes, gltf, p["attributes"]["TEXCOORD_1"], error);
                const auto indices = AccessorValues(bytes, gltf, p.at("indices"), error);
                ASSERT_TRUE(error.empty()) << path_ << ": " << error;
                for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
                    Triangle t{{}, material};
                    for (std::size_t k = 0; k < 3; ++k) {
                        const auto v = std::size_t(indices[i + k]);
                        ASSERT_LT(v * 3 + 2, positions.size()) << path_;
                        t.corners[k] = {{positions[v * 3], positions[v * 3 + 1], positions[v * 3 + 2]},
                                        {uvs[v * 2] * double(size_), uvs[v * 2 + 1] * double(size_)}};
                    }
                    triangles_.push_back(t);
                }
            }
        ASSERT_FALSE(triangles_.empty()) << path_;
    }

    /// The texels of the lightmap box around a triangle, grown by `grow` texels, clipped to the map.
    template <typename Visit>
    void ForTexelsAround(const Triangle& t, int grow, Visit visit) const {
        double low[2] = {1e300, 1e300}, high[2] = {-1e300, -1e300};
        for (const Corner& c : t.corners)
            for (int k = 0; k < 2; ++k) low[k] = std::min(low[k], c.uv[k]), high[k] = std::max(high[k], c.uv[k]);
        const int last = int(size_) - 1;
        for (int y = std::max(0, int(std::floor(low[1])) - grow); y <= std::min(last, int(std::floor(high[1])) + grow); ++y)
            for (int x = std::max(0, int(std::floor(low[0])) - grow); x <= std::min(last, int(std::floor(high[0])) + grow); ++x)
                visit(std::size_t(y) * size_ + std::size_t(x), x + 0.5, y + 0.5);
    }

    std::string path_;
    std::size_t size_ = 0;
    std::vector<Triangle> triangles_;
};

TEST_P(MapModelsTest, EveryFaceLiesOnTheLightmap) {
    const double side = double(size_);
    int off = 0;
    for (const Triangle& t : triangles_) {
        const bool on = std::all_of(t.corners.begin(), t.corners.end(), [&](const Corner& c) {
            return c.uv[0] >= 0 && c.uv[0] <= side && c.uv[1] >= 0 && c.uv[1] <= side;
        });
        if (!on && ++off <= 5) ADD_FAILURE() << path_ << ": " << Where(t) << " lies off its lightmap";
    }
    EXPECT_EQ(off, 0) << path_ << ": faces off the lightmap, of " << triangles_.size();
}

TEST_P(MapModelsTest, NoTwoFacesShareATexelNorTwoIslandsReadOne) {
    const std::vector<std::size_t> island = IslandOf(triangles_);
    constexpr std::size_t kNone = ~std::size_t(0);
    std::vector<std::size_t> covered(size_ * size_, kNone), read(size_ * size_, kNone);
    std::map<std::size_t, int> ownTexels;
    int overlaps = 0, bleeds = 0;
    for (std::size_t i = 0; i < triangles_.size(); ++i) {
        const Triangle& t = triangles_[i];
        ownTexels.emplace(island[i], 0);
        ForTexelsAround(t, 0, [&](std::size_t texel, double x, double y) {
            if (!StrictlyInside(t, x, y)) return;
            ++ownTexels[island[i]];
            if (covered[texel] != kNone && ++overlaps <= 5)
                ADD_FAILURE() << path_ << ": " << Where(t) << " covers texel (" << x - 0.5 << ", " << y - 0.5 << ") of the "
                              << Where(triangles_[covered[texel]]);
            covered[texel] = i;
        });
        ForTexelsAround(t, 2, [&](std::size_t texel, double x, double y) {
            if (!Meets(t, x, y, 1.0 - 1e-3)) return;
            if (read[texel] != kNone && island[read[texel]] != island[i] && ++bleeds <= 5)
                ADD_FAILURE() << path_ << ": " << Where(t) << " reads texel (" << x - 0.5 << ", " << y - 0.5
                              << "), which the island of the " << Where(triangles_[read[texel]]) << " reads too";
            read[texel] = i;
        });
    }
    EXPECT_EQ(overlaps, 0) << path_ << ": texels covered twice";
    EXPECT_EQ(bleeds, 0) << path_ << ": texels two islands read";
    int bare = 0;
    for (std::size_t i = 0; i < triangles_.size(); ++i)
        if (ownTexels[island[i]] == 0 && island[i] == i && ++bare <= 5)
            ADD_FAILURE() << path_ << ": the island of the " << Where(triangles_[i]) << " covers no texel";
    EXPECT_EQ(bare, 0) << path_ << ": islands with no texel of their own";
}

INSTANTIATE_TEST_SUITE_P(EveryMap, MapModelsTest,
                         testing::Values("map_1", "map_2", "map_3", "map_4", "map_5", "menu_backdrop"));

}  // namespace
