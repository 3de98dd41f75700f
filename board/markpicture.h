#pragma once

// The words on the marks that pop up beside a clicked bug, as English source texts.
extern const char* const kRightMarkWords;
extern const char* const kWrongMarkWords;
