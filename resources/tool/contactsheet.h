#pragma once

#include <QImage>

// Every compiled-in picture on one sheet: pictures of consecutive ids and equal size form a
// group, shown side by side in id order under a heading, each with its id below it. Pictures are
// shown with their exact pixels, so the transparent key colour shows as it is stored.
QImage ContactSheet();
