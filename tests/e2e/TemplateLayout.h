#pragma once
// Where a named object of an interface template lies on a 1280 x 720 screen, the size the
// templates are laid out for, as the tests that click it need to know.
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <utility>

#include "platform/json/Json.h"

namespace e2e {

/// The centre of a named object of an interface template, in window pixels from the top left, at
/// the reference size: the anchors, sizes and positions of the chain of rectangles down to it.
struct Template_Layout {
    static constexpr int Width = 1280, Height = 720;

    explicit Template_Layout(const std::string& resource) {
        std::ifstream in(std::string(VQ_SOURCE_ASSETS) + "/" + resource + ".json");
        std::stringstream text;
        text << in.rdbuf();
        if (auto json = vq::Json::Parse(text.str())) root = *json;
    }
    std::optional<std::pair<int, int>> Centre(const std::string& name) const {
        struct Box {
            float x, y, w, h;  // from the bottom left
        };
        std::function<std::optional<Box>(const vq::Json&, Box)> find = [&](const vq::Json& object, Box parent) -> std::optional<Box> {
            Box box = parent;
            if (const vq::Json* components = object.Find("components"); components && components->IsArray())
                for (const vq::Json& c : components->AsArray()) {
                    if (c.Get("type", "") != "UiRect") continue;
                    auto pair = [&c](const char* key, float fx, float fy) {
                        const vq::Json* v = c.Find(key);
                        if (!v || !v->IsArray() || v->AsArray().size() < 2) return std::pair<float, float>{fx, fy};
                        return std::pair<float, float>{v->AsArray()[0].AsFloat(fx), v->AsArray()[1].AsFloat(fy)};
                    };
                    auto [min_x, min_y] = pair("anchorMin", 0, 0);
                    auto [max_x, max_y] = pair("anchorMax", 1, 1);
                    auto [size_x, size_y] = pair("sizeDelta", 0, 0);
                    auto [pos_x, pos_y] = pair("anchoredPosition", 0, 0);
                    auto [pivot_x, pivot_y] = pair("pivot", 0.5f, 0.5f);
                    float low_x = parent.x + min_x * parent.w, low_y = parent.y + min_y * parent.h;
                    float w = (max_x - min_x) * parent.w + size_x, h = (max_y - min_y) * parent.h + size_y;
                    float at_x = low_x + (max_x - min_x) * parent.w * pivot_x + pos_x;
                    float at_y = low_y + (max_y - min_y) * parent.h * pivot_y + pos_y;
                    box = {at_x - pivot_x * w, at_y - pivot_y * h, w, h};
                }
            if (object.Get("name", "") == name) return box;
            if (const vq::Json* children = object.Find("children"); children && children->IsArray())
                for (const vq::Json& child : children->AsArray())
                    if (auto found = find(child, box)) return found;
            return std::nullopt;
        };
        auto box = find(root, Box{0, 0, static_cast<float>(Width), static_cast<float>(Height)});
        if (!box) return std::nullopt;
        return std::pair<int, int>{static_cast<int>(box->x + box->w / 2), static_cast<int>(Height - (box->y + box->h / 2))};
    }
    vq::Json root;
};

}  // namespace e2e
