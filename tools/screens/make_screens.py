#!/usr/bin/env python3
"""Writes the stage screens template (assets/1_GamePlay_Prefab/GamePlay_UI.json): the hit marker
at the crosshair, health and zombies left, the banners, and the ready, clear, result, game-over
and weapon-change panels; and the tutorial the first stage opens with
(assets/8_Tutorial_Prefab/TUTORIAL_UI_GAMEPLAY_Panel.json), its pages illustrated by pictures
rendered from the game's models (tools/art/menus). Laid out at 1280 x 720 reference units. Run it
after changing the layout and commit the JSON."""
import json
import math
import os

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
OUT = os.path.join(ROOT, "assets", "1_GamePlay_Prefab", "GamePlay_UI.json")
TUTORIAL_OUT = os.path.join(ROOT, "assets", "8_Tutorial_Prefab", "TUTORIAL_UI_GAMEPLAY_Panel.json")

PANEL = [0, 0, 0, 0.7]
DIM = 0.9                    # what a dialog leaves of the screen behind it: 10 %, as every dialog of the game
CARD = [0.06, 0.07, 0.08, 1]  # a dialog's window: opaque, nothing reads through
GREEN = [0.45, 0.85, 0.2, 1]
AMBER = [1.0, 0.72, 0.2, 1]
GOLD = [1.0, 0.84, 0.25, 1]
RED = [0.9, 0.22, 0.18, 1]
WHITE = [1, 1, 1, 1]
GREY = [0.32, 0.34, 0.36, 1]
WEAPON_ROWS = 17  # one row per weapon the player carries
WEAPON_COLUMNS = 3


def rect(anchor_min, anchor_max, size, pos=(0, 0), pivot=None):
    r = {"type": "UiRect", "anchorMin": list(anchor_min), "anchorMax": list(anchor_max), "sizeDelta": list(size),
         "anchoredPosition": list(pos)}
    if pivot:
        r["pivot"] = list(pivot)
    return r


def box(name, r, color, radius=14, children=(), active=True, extra=()):
    """A dark rounded panel; `extra` adds components after its rectangle and image."""
    o = {"name": name, "components": [r, {"type": "UiImage", "color": color, "cornerRadius": radius, "raycastTarget": False},
                                      *extra], "children": list(children)}
    if not active:
        o["active"] = False
    return o


def label(name, r, size, color=WHITE, text_index=None, text="", align="MiddleCenter"):
    components = [r, {"type": "UiText", "text": text, "fontSize": size, "alignment": align, "wrap": False,
                      "color": color, "raycastTarget": False}]
    if text_index is not None:
        components.append({"type": "LANGUAGE_Script", "Text_Index": text_index})
    return {"name": name, "components": components}


def fill(size):
    return rect((0, 0), (1, 1), size)


def button(name, pos, size, color, text_index, anchor=(0.5, 0.5), text_color=WHITE, font=30):
    """A rounded button; its label keeps 10 units clear of the sides (a long one is drawn smaller)."""
    return {"name": name, "components": [
        rect(anchor, anchor, size, pos), {"type": "UiImage", "color": color, "cornerRadius": 16, "raycastTarget": True},
        {"type": "Button_Script", "Panel_Transform": "GamePlay_UI", "Sound_Index": 1, "Button_Down_Ani_Use": True}],
        "children": [label(name + "_Text", fill((-20, 0)), font, text_color, text_index)]}


def status():
    return [
        box("HP_UI", rect((0, 1), (0, 1), (360, 64), (200, -52)), PANEL, children=[
            label("HP_Caption", rect((0, 0.5), (0, 0.5), (110, 40), (70, 0)), 22, WHITE, 20170),
            box("HP_Bar_Back", rect((0, 0.5), (0, 0.5), (170, 22), (215, 0)), [0.2, 0.05, 0.05, 1], radius=10, children=[
                {"name": "HP_Bar_Img", "components": [fill((-4, -4)), {"type": "UiImage", "color": RED, "cornerRadius": 8,
                                                                    "fillMethod": "Horizontal", "fillAmount": 1, "raycastTarget": False}]}]),
            label("HP_Text", rect((1, 0.5), (1, 0.5), (60, 40), (-32, 0)), 26, WHITE, text="100")]),
        box("Zombie_Count_UI", rect((0.5, 1), (0.5, 1), (300, 64), (0, -52)), PANEL, children=[
            label("Zombie_Count_Caption", rect((0, 0.5), (0, 0.5), (180, 40), (100, 0)), 22, WHITE, 20142),
            label("Zombie_Count_Text", rect((1, 0.5), (1, 0.5), (100, 40), (-58, 0)), 30, GREEN, text="x 0")]),
        box("Option_Button_Holder", rect((1, 1), (1, 1), (0, 0), (-84, -52)), [0, 0, 0, 0], children=[
            button("Option_Button", (0, 0), (128, 56), PANEL, 20015, font=20)]),
    ]


def banners():
    return [
        box("HeadShot_UI", rect((0.5, 0.5), (0.5, 0.5), (360, 70), (0, 150)), [0.5, 0.05, 0.05, 0.75], active=False,
            children=[label("HeadShot_Text", fill((0, 0)), 40, GOLD, 20135)]),
        box("Kill_UI", rect((0.5, 0.5), (0.5, 0.5), (260, 60), (0, 150)), PANEL, active=False,
            children=[label("Kill_Text", fill((0, 0)), 36, WHITE, 20136)]),
    ]


HIT_MARKER_PATH = "GamePlay_UI/Hit_Marker"
KILL_RED = [1.0, 0.16, 0.12, 1]  # brighter than blood, so a kill reads over the spray
# Each marker: tick length, thickness, distance from the crosshair, colour.
HIT_MARKERS = [("Hit", 11, 3, 15, WHITE), ("Head_Shot", 15, 4, 17, GOLD), ("Kill", 18, 5, 19, KILL_RED)]


def hit_marker():
    """Ticks on the diagonals round the crosshair when a shot lands: one set for a hit, one for a
    head shot and one for a kill (HIT_MARKER_Script fades them and plays their sounds)."""
    markers = []
    for name, length, thickness, distance, color in HIT_MARKERS:
        shadows, ticks = [], []
        for k, angle in enumerate((45, 135, 225, 315)):
            x = round(distance * math.cos(math.radians(angle)), 2)
            y = round(distance * math.sin(math.radians(angle)), 2)
            for group, size, tint in ((shadows, (length + 3, thickness + 3), [0, 0, 0, 0.7]), (ticks, (length, thickness), color)):
                group.append({"name": f"{name}_Tick_{k + 1}" if group is ticks else f"{name}_Shadow_{k + 1}",
                              "rotation": [0, 0, angle], "components": [
                                  rect((0.5, 0.5), (0.5, 0.5), size, (x, y)),
                                  {"type": "UiImage", "color": tint, "cornerRadius": thickness / 2, "raycastTarget": False}]})
        markers.append({"name": name + "_Marker", "active": False, "components": [rect((0.5, 0.5), (0.5, 0.5), (0, 0))],
                        "children": shadows + ticks})
    script = {"type": "HIT_MARKER_Script", "Hit_OJ": f"{HIT_MARKER_PATH}/Hit_Marker", "Head_Shot_OJ": f"{HIT_MARKER_PATH}/Head_Shot_Marker",
              "Kill_OJ": f"{HIT_MARKER_PATH}/Kill_Marker", "Hit_Sound": 78, "Head_Shot_Sound": 79, "Kill_Sound": 80}
    return {"name": "Hit_Marker", "components": [rect((0.5, 0.5), (0.5, 0.5), (0, 0)), script], "children": markers}


def ready_and_clear():
    return [
        box("Ready_Panel", rect((0, 0.5), (1, 0.5), (0, 160), (0, 60)), PANEL, radius=0, active=False,
            extra=[{"type": "UI_AUTO_HIDE_Script", "Hide_Seconds": 1.2}], children=[
            label("Ready_Text", rect((0.5, 0.5), (0.5, 0.5), (600, 90), (0, 20)), 72, GREEN, 20130),
            label("Go_Text", rect((0.5, 0.5), (0.5, 0.5), (600, 50), (0, -50)), 36, WHITE, 20131)]),
        box("Clear_Panel", rect((0, 0.5), (1, 0.5), (0, 180), (0, 60)), PANEL, radius=0, active=False, children=[
            label("Clear_Text", fill((0, 0)), 80, GREEN, 20132)]),
    ]


RESULT_FIGURES = [("Kill", 20405), ("HeadShot", 20406), ("Time", 20407), ("Accuracy", 20408)]
RESULT_FIGURES_PATH = "GamePlay_UI/Stage_Result_Panel/Result_Window/Result_Figures"


def result_figures():
    """The stage's kills, head shots, time and accuracy in four columns under the reward offer."""
    width = 130
    columns = []
    for k, (name, caption) in enumerate(RESULT_FIGURES):
        x = (k - (len(RESULT_FIGURES) - 1) / 2) * width
        columns.append(box(name + "_Figure", rect((0.5, 0.5), (0.5, 0.5), (width - 8, 84), (x, 0)), [1, 1, 1, 0.06], radius=12, children=[
            label(name + "_Caption", rect((0.5, 1), (0.5, 1), (width - 24, 30), (0, -20)), 16, [0.78, 0.8, 0.82, 1], caption),
            label(name + "_Text", rect((0.5, 0), (0.5, 0), (width - 24, 40), (0, 26)), 28, WHITE, text="0")]))
    figures = {"type": "STAGE_RESULT_FIGURES_Script"}
    for name, _ in RESULT_FIGURES:
        figures[name + "_Text"] = f"{RESULT_FIGURES_PATH}/{name}_Figure/{name}_Text"
    return box("Result_Figures", rect((0.5, 1), (0.5, 1), (520, 84), (0, -414)), [0, 0, 0, 0], extra=[figures], children=columns)


def result():
    return box("Stage_Result_Panel", fill((0, 0)), [0, 0, 0, DIM], radius=0, active=False, children=[
        box("Result_Window", rect((0.5, 0.5), (0.5, 0.5), (640, 560)), CARD, radius=24, children=[
            label("Result_Title", rect((0.5, 1), (0.5, 1), (600, 70), (0, -50)), 52, GREEN, 20133),
            label("Stage_Caption", rect((0.5, 1), (0.5, 1), (200, 40), (-50, -110)), 28, WHITE, 20031, align="MiddleRight"),
            label("Stage_Num_Text", rect((0.5, 1), (0.5, 1), (120, 40), (122, -110)), 32, WHITE, text="1", align="MiddleLeft"),
            box("Reward_Row", rect((0.5, 1), (0.5, 1), (520, 80), (0, -185)), [1, 1, 1, 0.06], children=[
                label("Reward_Caption", rect((0, 0.5), (0, 0.5), (200, 50), (120, 0)), 28, WHITE, 20139),
                label("Result_Coin_Text", rect((1, 0.5), (1, 0.5), (260, 60), (-150, 0)), 48, AMBER, text="0", align="MiddleRight")]),
            box("AD_UI", rect((0.5, 1), (0.5, 1), (520, 120), (0, -300)), [0.45, 0.85, 0.2, 0.14], children=[
                label("AD_Caption", rect((0, 1), (0, 1), (200, 40), (120, -28)), 24, WHITE, 20140),
                label("AD_Coin_Text", rect((1, 1), (1, 1), (260, 48), (-150, -30)), 40, AMBER, text="0", align="MiddleRight"),
                button("AD_View_Button", (0, 28), (300, 52), GREEN, 20005, anchor=(0.5, 0), text_color=[0.05, 0.1, 0.02, 1], font=26)]),
            result_figures(),
            button("SR_MainMenu_Button", (-200, 60), (190, 64), GREY, 20110, anchor=(0.5, 0), font=24),
            button("SR_Retry_Button", (0, 60), (190, 64), GREY, 20137, anchor=(0.5, 0), font=24),
            button("SR_Next_Stage_Button", (200, 60), (190, 64), GREEN, 20138, anchor=(0.5, 0),
                   text_color=[0.05, 0.1, 0.02, 1], font=24)])])


def game_over():
    return box("GameOver_Panel", fill((0, 0)), [0.25, 0, 0, DIM], radius=0, active=False, children=[
        box("GameOver_Window", rect((0.5, 0.5), (0.5, 0.5), (560, 320)), CARD, radius=24, children=[
            label("GameOver_Title", rect((0.5, 1), (0.5, 1), (520, 90), (0, -70)), 64, RED, 20134),
            label("GameOver_Subtitle", rect((0.5, 1), (0.5, 1), (520, 40), (0, -140)), 24, WHITE, 21097),
            button("GO_MainMenu_Button", (-120, 70), (200, 70), GREY, 20110, anchor=(0.5, 0), font=26),
            button("GO_Retry_Button", (120, 70), (200, 70), GREEN, 20137, anchor=(0.5, 0), text_color=[0.05, 0.1, 0.02, 1], font=26)])])


WEAPON_WINDOW = "GamePlay_UI/Weapon_Change_Panel/Weapon_Change_Window"


def weapons():
    """The carried weapons' names and classes in the player's order, from the weapon templates."""
    found = []
    for index in range(10000, 10000 + WEAPON_ROWS):
        path = os.path.join(ROOT, "assets", "3_Player_Prefab", "Weapon", f"{index}.json")
        name, kind = str(index), "RIFLE"
        if os.path.exists(path):
            for component in json.load(open(path)).get("components", []):
                name = component.get("Weapon_Name", name)
                kind = component.get("Weapon_Type", kind)
        found.append((name, kind))
    return found


WEAPONS = weapons()
WEAPON_ATLAS = "100_Image/GamePlay"   # class silhouettes from tools/ui_atlas/sprites/gameplay.json


def weapon_row(n):
    column, line = (n - 1) % WEAPON_COLUMNS, (n - 1) // WEAPON_COLUMNS
    x, y = (column - 1) * 320, -150 - line * 64
    name = f"List_Button_{n}"
    path = f"{WEAPON_WINDOW}/{name}"
    return {"name": name, "components": [
        rect((0.5, 1), (0.5, 1), (308, 56), (x, y)), {"type": "UiImage", "color": [1, 1, 1, 0.07], "cornerRadius": 12, "raycastTarget": True},
        {"type": "Button_Script", "Panel_Transform": "GamePlay_UI", "Sound_Index": 1},
        {"type": "WEAPON_CHANGE_LIST_Script", "Select_Img_OJ": f"{path}/Select_Img", "Weapon_Img": f"{path}/Weapon_Img",
         "Lock_Img_OJ": f"{path}/Lock_Img", "Weapon_Name_Text": f"{path}/Weapon_Name_Text"}],
        "children": [
            box("Select_Img", fill((6, 6)), [0.45, 0.85, 0.2, 0.35], radius=14, active=False),
            {"name": "Weapon_Img", "components": [rect((0, 0.5), (0, 0.5), (72, 27), (46, 0)),
                                                  {"type": "UiImage", "atlas": WEAPON_ATLAS, "sprite": "weapon_" + WEAPONS[n - 1][1],
                                                   "color": WHITE, "raycastTarget": False}]},
            label("Weapon_Name_Text", rect((0, 0.5), (0, 0.5), (150, 40), (157, 0)), 20, WHITE, text=WEAPONS[n - 1][0], align="MiddleLeft"),
            box("Lock_Img", rect((1, 0.5), (1, 0.5), (78, 26), (-44, 0)), [0.5, 0.1, 0.1, 0.85], radius=8, active=False,
                children=[label("Lock_Text", fill((-12, 0)), 15, WHITE, 20033)])]}


def weapon_change():
    rows = [weapon_row(n) for n in range(1, WEAPON_ROWS + 1)]
    return box("Weapon_Change_Panel", fill((0, 0)), [0, 0, 0, DIM], radius=0, active=False, children=[
        box("Weapon_Change_Window", rect((0.5, 0.5), (0.5, 0.5), (1000, 640)), CARD, radius=24, children=[
            label("Weapon_Change_Title", rect((0.5, 1), (0.5, 1), (600, 60), (0, -45)), 40, GREEN, 20141),
            label("Weapon_Change_Hint", rect((0.5, 1), (0.5, 1), (600, 36), (0, -92)), 22, WHITE, 21095),
            *rows,
            button("Weapon_Change_OK_Button", (0, 48), (240, 64), GREEN, 20000, anchor=(0.5, 0), text_color=[0.05, 0.1, 0.02, 1])])])


def screens():
    rows = [f"{WEAPON_WINDOW}/List_Button_{n}" for n in range(1, WEAPON_ROWS + 1)]
    return {"name": "GamePlay_UI", "components": [
        fill((0, 0)),
        {"type": "GAMEPLAY_UI_Script",
         "HP_Bar_Img": "GamePlay_UI/HP_UI/HP_Bar_Back/HP_Bar_Img", "HP_Text": "GamePlay_UI/HP_UI/HP_Text",
         "Zombie_Count_UI_OJ": "GamePlay_UI/Zombie_Count_UI", "Zombie_Count_Text": "GamePlay_UI/Zombie_Count_UI/Zombie_Count_Text",
         "HeadShot_UI_OJ": "GamePlay_UI/HeadShot_UI", "Kill_UI_OJ": "GamePlay_UI/Kill_UI",
         "Ready_Panel_OJ": "GamePlay_UI/Ready_Panel", "Clear_Panel_OJ": "GamePlay_UI/Clear_Panel",
         "Stage_Result_Panel_OJ": "GamePlay_UI/Stage_Result_Panel",
         "Stage_Num_Text": "GamePlay_UI/Stage_Result_Panel/Result_Window/Stage_Num_Text",
         "Result_Coin_Text": "GamePlay_UI/Stage_Result_Panel/Result_Window/Reward_Row/Result_Coin_Text",
         "AD_UI_OJ": "GamePlay_UI/Stage_Result_Panel/Result_Window/AD_UI",
         "AD_View_Button_OJ": "GamePlay_UI/Stage_Result_Panel/Result_Window/AD_UI/AD_View_Button",
         "AD_Coin_Text": "GamePlay_UI/Stage_Result_Panel/Result_Window/AD_UI/AD_Coin_Text",
         "SR_Next_Stage_Button_OJ": "GamePlay_UI/Stage_Result_Panel/Result_Window/SR_Next_Stage_Button",
         "GameOver_Panel_OJ": "GamePlay_UI/GameOver_Panel", "Weapon_Change_Panel_OJ": "GamePlay_UI/Weapon_Change_Panel",
         "Weapon_Change_List_Srcipt": rows}],
        "children": [hit_marker()] + status() + banners() + ready_and_clear() + [result(), game_over(), weapon_change()]}


TUTORIAL = "TUTORIAL_UI_GAMEPLAY_Panel"
TUTORIAL_ATLAS = "100_Image/Tutorial"
# Each page: its text and its picture; the move page shows a stick (thumbs, a pad) or keys, as its text does.
TUTORIAL_PAGES = [(21050, None), (21051, "tutorial_look"), (21052, "tutorial_fire"), (21053, "tutorial_reload"),
                  (21054, "tutorial_knife"), (21055, "tutorial_grenade"), (21056, "tutorial_health"), (21057, "tutorial_auto"),
                  (21058, "tutorial_clear")]
MOVE_PICTURES = {"Stick": "tutorial_move_stick", "Keys": "tutorial_move_keys"}
TUTORIAL_PICTURE = (560, 280)


def picture(name, sprite, active=True):
    """A page's illustration in a thin frame, so its edge reads on the card."""
    o = {"name": name, "components": [
        rect((0.5, 1), (0.5, 1), (TUTORIAL_PICTURE[0] + 6, TUTORIAL_PICTURE[1] + 6), (0, -58), pivot=(0.5, 1)),
        {"type": "UiImage", "color": [0.22, 0.24, 0.26, 1], "cornerRadius": 10, "raycastTarget": False}],
        "children": [{"name": name + "_Img", "components": [
            rect((0.5, 0.5), (0.5, 0.5), TUTORIAL_PICTURE),
            {"type": "UiImage", "color": WHITE, "atlas": TUTORIAL_ATLAS, "sprite": sprite, "raycastTarget": False}]}]}
    if not active:
        o["active"] = False
    return o


def tutorial_page(n, text_index, sprite):
    name = f"Page_{n}"
    if sprite:
        pictures = [picture(f"{name}_Picture", sprite)]
    else:
        pictures = [picture(f"{name}_Picture_{kind}", art, active=kind == "Stick") for kind, art in MOVE_PICTURES.items()]
    text = label(f"{name}_Text", rect((0.5, 0), (0.5, 0), (720, 96), (0, 72)), 26, WHITE, text_index)
    text["components"][1]["wrap"] = True
    count = label(f"{name}_Count", rect((0.5, 1), (0.5, 1), (200, 30), (0, -30)), 20, [0.72, 0.76, 0.8, 1],
                  text=f"{n} / {len(TUTORIAL_PAGES)}")
    o = {"name": name, "components": [fill((0, 0))], "children": pictures + [text, count]}
    if n > 1:
        o["active"] = False
    return o


def tutorial():
    pages = [tutorial_page(n, text, sprite) for n, (text, sprite) in enumerate(TUTORIAL_PAGES, 1)]
    move = "Tutorial_Card/Page_1/Page_1_Picture_"
    next_button = {"name": "Next_Button", "components": [
        rect((0.5, 0), (0.5, 0), (240, 76), (0, 40)), {"type": "UiImage", "color": WHITE, "atlas": "100_Image/UI", "sprite": "btn_green"},
        {"type": "Button_Script", "Panel_Transform": TUTORIAL, "Sound_Index": 1, "Button_Down_Ani_Use": True}],
        "children": [label("Next_Button_Label", rect((0, 0), (1, 1), (-16, 0), (0, 2)), 26, WHITE, 20004)]}
    return {"name": TUTORIAL, "components": [
        fill((0, 0)), {"type": "UiImage", "color": [0, 0, 0, DIM]},
        {"type": "TUTORIAL_UI_Script",
         "Tutorial_List_Data": [{"List_OJ": f"Page_{n}", "Wait_Time": 1.0, "Next_Type": "BUTTON"} for n in range(1, len(pages) + 1)]},
        {"type": "TUTORIAL_KEY_TEXT_Script", "Stick_Picture_OJ": move + "Stick", "Keys_Picture_OJ": move + "Keys"}],
        "children": [box("Tutorial_Card", rect((0.5, 0.5), (0.5, 0.5), (760, 484), (0, 48)), [0.07, 0.08, 0.09, 1], radius=28,
                         children=pages), next_button]}


def write(path, template):
    with open(path, "w") as out:
        json.dump(template, out, indent=1)
        out.write("\n")
    print("wrote", os.path.relpath(path, ROOT))


def main():
    write(OUT, screens())
    write(TUTORIAL_OUT, tutorial())


if __name__ == "__main__":
    main()
