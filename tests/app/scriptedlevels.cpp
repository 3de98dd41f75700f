#include "scriptedlevels.h"

std::vector<LevelRecord> ScriptedLevels() {
    LevelRecord one{1,   2,
                    4,   0,
                    352, 40,
                    300, 6,
                    346, LevelOutcome::kPromoted,
                    {},  {"2 + 3", "4 + 1", "3 - 1", "6 - 2"}};
    LevelRecord two{2,
                    3,
                    6,
                    2,
                    611,
                    40,
                    120,
                    1,
                    507,
                    LevelOutcome::kPromoted,
                    {{2, "a + 3", '4', 7, 5}, {2, "3 x 2", '\0', 6, 8}},
                    {"a + 3", "a + 1", "3 x 2", "2 x 4", "8 - a", "|2 - 9|"}};
    LevelRecord three{
        3,
        4,
        8,
        9,
        1250,
        -10,
        0,
        0,
        497,
        LevelOutcome::kDemoted,
        {{3, "a + 3", '4', 7, 6},
         {3, "12 \xF7 4", '\0', 3, 4},
         {3, "a + 3", '4', 7, 8},
         {3, "2 + 3 x 2", '\0', 8, 6}},
        {"a + 3", "12 \xF7 4", "2 + 3 x 2", "5 - 1", "1 + 1", "9 - 2", "2 x 2", "3 + 3"}};
    LevelRecord again{1,
                      2,
                      4,
                      1,
                      80,
                      30,
                      250,
                      3,
                      283,
                      LevelOutcome::kStayed,
                      {{1, "a + 3", '4', 7, 3}},
                      {"a + 3", "1 + 2", "4 - 2", "|1 - 5|"}};
    return {one, two, three, again};
}
