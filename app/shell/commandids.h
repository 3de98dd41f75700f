#pragma once

// The command ids of the menu and the accelerators, as the resources of the game number them.
constexpr int ID_FILE_NEW = 57600;
constexpr int ID_FILE_OPEN = 57601;
constexpr int ID_FILE_SAVE = 57603;
constexpr int ID_FILE_PAUSE = 32794;
constexpr int ID_APP_ABOUT = 57664;
constexpr int ID_APP_EXIT = 57665;
constexpr int ID_VIEW_TOOLBAR = 59392;
constexpr int ID_VIEW_STATUS_BAR = 59393;
constexpr int ID_REDRAW = 32771;
constexpr int ID_OPTIONS_EQUATIONS = 32773;
constexpr int ID_OPTIONS_HIGHSCORES = 32774;
constexpr int ID_OPTIONS_DIFFICULTY = 32775;
constexpr int ID_OPTIONS_SOUNDS = 32776;
constexpr int ID_EXTRAS_BIG_POND = 32790;
constexpr int ID_EXTRAS_EQUATION_RANGES = 32791;
constexpr int ID_EXTRAS_FAIR_DEAL = 32792;
constexpr int ID_EXTRAS_MISTAKES = 32793;
constexpr int ID_EXTRAS_LEARNING_HELP = 32795;
constexpr int ID_EXTRAS_CALM_POND = 32796;
constexpr int ID_EXTRAS_PLAYER = 32797;
constexpr int ID_EXTRAS_PROGRESS = 32798;
