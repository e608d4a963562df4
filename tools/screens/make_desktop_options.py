#!/usr/bin/env python3
"""Writes the desktop options template (assets/0_MainMenu_Prefab/DESKTOP_OPTIONS_UI_Panel.json):
the options card with its tabs (the phone options, display, controls, game controller), a row
per display or control setting with previous and next buttons around its value, a key button per
bindable action and the pad's layout, laid out at 1280 x 720 reference units over the options
card. Run it after changing the layout and commit the JSON."""
import json
import os

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
OUT = os.path.join(ROOT, "assets", "0_MainMenu_Prefab", "DESKTOP_OPTIONS_UI_Panel.json")

PANEL = "DESKTOP_OPTIONS_UI_Panel"
ATLAS = "100_Image/UI"
WHITE = [1, 1, 1, 1]
DIM = [0.72, 0.76, 0.8, 1]
GREEN = [0.47, 0.86, 0.24, 1]
CARD = [0.07, 0.08, 0.09, 1]  # the options card, opaque over it
CARD_SIZE = (900, 640)

# Tabs across the top of the card; the options panel carries the same row (TABS below).
TABS = [("Options_Tab_Button", 20015), ("Display_Tab_Button", 20500), ("Controls_Tab_Button", 20501),
        ("Pad_Tab_Button", 20502)]
DISPLAY_ROWS = [("Window_Mode", 20503), ("Resolution", 20506), ("Vsync", 20507), ("Frame_Cap", 20508),
                ("Field_Of_View", 20510), ("Brightness", 20511), ("Render_Scale", 20512), ("Texture_Detail", 20524)]
CONTROL_ROWS = [("Mouse_Sensitivity", 20514), ("Invert_Look", 20515)]
ACTIONS = ["forward", "back", "left", "right", "jump", "fire", "zoom", "reload", "knife", "grenade", "health",
           "weapon", "weapon_next", "auto"]
PAD_ROWS = 12


def at(x, y, w, h):
    """A rectangle centred `x` from the card's left and `y` from its top."""
    return {"type": "UiRect", "anchorMin": [0, 1], "anchorMax": [0, 1], "sizeDelta": [w, h], "anchoredPosition": [x, -y]}


def fill(inset_x=0, dy=0):
    return {"type": "UiRect", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [inset_x, 0], "anchoredPosition": [0, dy]}


def text(name, r, size, text_index=None, align="MiddleCenter", color=WHITE):
    components = [r, {"type": "UiText", "text": "", "fontSize": size, "alignment": align, "wrap": False, "color": color,
                      "raycastTarget": False}]
    if text_index is not None:
        components.append({"type": "LANGUAGE_Script", "Text_Index": text_index})
    return {"name": name, "components": components}


def button(name, r, sprite, children=(), sound=1):
    return {"name": name, "components": [r, {"type": "UiImage", "color": WHITE, "atlas": ATLAS, "sprite": sprite},
                                         {"type": "Button_Script", "Panel_Transform": PANEL, "Sound_Index": sound,
                                          "Button_Down_Ani_Use": True}], "children": list(children)}


def icon(name, sprite, size):
    return {"name": name, "components": [{"type": "UiRect", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5],
                                          "sizeDelta": [size, size], "anchoredPosition": [0, 2]},
                                         {"type": "UiImage", "color": WHITE, "atlas": ATLAS, "sprite": sprite,
                                          "raycastTarget": False}]}


def group(name, children, active=True):
    o = {"name": name, "components": [fill()], "children": children}
    if not active:
        o["active"] = False
    return o


def tabs(panel):
    """The tab row, with a green mark under the page shown (the script picks it)."""
    row = []
    for i, (name, index) in enumerate(TABS):
        x = 117 + i * 198
        mark = {"name": name.replace("_Button", "_Mark"), "active": False,
                "components": [{"type": "UiRect", "anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "sizeDelta": [120, 5],
                                "anchoredPosition": [0, -6]},
                               {"type": "UiImage", "color": GREEN, "cornerRadius": 2, "raycastTarget": False}]}
        b = button(name, at(x, 54, 186, 56), "btn_dark",
                   [text(name.replace("_Button", "_Label"), fill(-16, 2), 26, index), mark])
        b["components"][2]["Panel_Transform"] = panel
        row.append(b)
    return row


def stepper(name, label_index, y):
    """Label on the left; previous, the value and next on the right."""
    return group(name + "_Row", [
        text(name + "_Label", at(220, y, 340, 52), 28, label_index, "MiddleLeft"),
        button(name + "_Previous_Button", at(500, y, 56, 52), "btn_dark", [icon(name + "_Previous_Icon", "icon_arrow_left", 28)]),
        text(name + "_Value", at(660, y, 250, 52), 28),
        button(name + "_Next_Button", at(820, y, 56, 52), "btn_dark", [icon(name + "_Next_Icon", "icon_arrow_right", 28)]),
    ])


def key_row(action, column, row):
    x0 = 40 + column * 430
    y = 262 + row * 50
    return group("Key_" + action + "_Row", [
        text("Key_" + action + "_Label", at(x0 + 125, y, 230, 44), 24, None, "MiddleLeft"),
        button("Key_" + action + "_Button", at(x0 + 330, y, 160, 44), "btn_dark",
               [text("Key_" + action + "_Value", fill(-12, 2), 22)]),
    ])


def pad_row(i):
    column, row = divmod(i, PAD_ROWS // 2)
    x0 = 40 + column * 430
    y = 140 + row * 66
    cap = {"name": "Pad_%d_Cap_Box" % i,
           "components": [at(x0 + 60, y, 110, 48), {"type": "UiImage", "color": WHITE, "atlas": ATLAS, "sprite": "btn_dark",
                                                    "raycastTarget": False}],
           "children": [text("Pad_%d_Cap" % i, fill(-8, 2), 24)]}
    return group("Pad_%d_Row" % i, [cap, text("Pad_%d_Label" % i, at(x0 + 250, y, 250, 48), 26, None, "MiddleLeft")])


def panel():
    display = group("Display_Page", [stepper(n, t, 130 + i * 62) for i, (n, t) in enumerate(DISPLAY_ROWS)])
    keys = [key_row(a, i // 7, i % 7) for i, a in enumerate(ACTIONS)]
    controls = group("Controls_Page", [stepper(n, t, 130 + i * 64) for i, (n, t) in enumerate(CONTROL_ROWS)] + keys + [
        text("Message_Text", at(450, 610, 820, 34), 22, None, "MiddleCenter", DIM)], active=False)
    pad = group("Pad_Page", [pad_row(i) for i in range(PAD_ROWS)] + [
        text("Pad_Menu_Text", at(450, 560, 820, 40), 22, 21504, "MiddleCenter", DIM)], active=False)
    exit_button = button("Exit_Button", {"type": "UiRect", "anchorMin": [1, 1], "anchorMax": [1, 1], "sizeDelta": [64, 64],
                                         "anchoredPosition": [-36, -36]}, "btn_round",
                         [icon("Exit_Button_Icon", "icon_back", 35.2)], sound=2)
    card = {"name": "Desktop_Card",
            "components": [{"type": "UiRect", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "sizeDelta": list(CARD_SIZE)},
                           {"type": "UiImage", "color": CARD, "cornerRadius": 28}],
            "children": tabs(PANEL) + [exit_button, display, controls, pad]}
    return {"name": PANEL,
            "components": [{"type": "UiRect", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                           {"type": "UiImage", "color": [0, 0, 0, 0]},  # the options under it dim the screen
                           {"type": "DESKTOP_OPTIONS_UI_Script"}],
            "children": [card]}


def options_tabs():
    """The same tab row for the options panel, hidden until the game runs as a desktop build."""
    return {"name": "Desktop_Tabs", "active": False, "components": [fill()], "children": tabs("OPTION_UI_Panel")}


def main():
    with open(OUT, "w", encoding="utf-8") as f:
        json.dump(panel(), f, indent=1, ensure_ascii=False)
        f.write("\n")
    # The options panel is authored by hand; only its tab row comes from here.
    options_path = os.path.join(ROOT, "assets", "0_MainMenu_Prefab", "OPTION_UI_Panel.json")
    with open(options_path, encoding="utf-8") as f:
        options = json.load(f)
    card = next(c for c in options["children"] if c["name"] == "Option_Card")
    card["children"] = [c for c in card["children"] if c["name"] != "Desktop_Tabs"] + [options_tabs()]
    with open(options_path, "w", encoding="utf-8") as f:
        json.dump(options, f, indent=1, ensure_ascii=False)
        f.write("\n")


if __name__ == "__main__":
    main()
