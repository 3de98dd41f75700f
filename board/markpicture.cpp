#include "board/markpicture.h"

#include "platform/translation/translation.h"

const char* const kRightMarkWords = MUNCHY_TR_NOOP("Pond", "+5 Pts");
const char* const kWrongMarkWords = MUNCHY_TR_NOOP("Pond", "-3 Pts");
