#pragma once

// Starts a Qt application on the offscreen platform for the whole run, for targets whose code
// loads pictures or makes fonts. Needs no display.
void StartQtOffscreen();
