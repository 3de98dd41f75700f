#pragma once

// 0 while a modal dialog of the shell is open or a score is offered to the table: the bugs are
// drawn but do not move. 1 at start.
extern int g_bGameActive;
// The game clock in clock-timer ticks; the view resets and advances it.
extern float g_fGameClock;
