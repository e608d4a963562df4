#pragma once
// The states of one stage, and where the stage goes when it is left.
enum class GAME_STATE : int {
    IDLE = 0,
    GAME_TUTORIAL_INIT = 1,
    GAME_TUTORIAL = 2,
    GAME_READY_INIT = 3,
    GAME_READY = 4,
    GAME_PLAY = 5,
    GAME_WEAPON_CHANGE_INIT = 6,
    GAME_WEAPON_CHANGE = 7,
    GAME_WEAPON_CHANGE_END = 8,
    GAME_PAUSE_INIT = 9,
    GAME_PAUSE = 10,
    GAME_PAUSE_END = 11,
    GAME_CLEAR_INIT = 12,
    GAME_CLEAR = 13,
    GAME_RESULT_INIT = 14,
    GAME_RESULT = 15,
    GAME_OVER_INIT = 16,
    GAME_OVER = 17,
    SCENE_MOVE_AD_INIT = 18,
    SCENE_MOVE_AD = 19,
    SECEN_MOVE_INIT = 20,
    SECEN_MOVE = 21,
};

enum class GAME_SCENE_KIND : int { MAIN_MENU = 0, RETRY_STAGE = 1, NEXT_STAGE = 2 };
