// The pictures and sounds of the game, compiled in by Qt's resource compiler; this library
// holds them, with the icon of the windows, and nothing else.
