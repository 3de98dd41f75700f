#pragma once

#include <string>

#include "platform/drawing/geometry.h"

class CDC;
class CLabelSprite;

// What a wrong bug really equals, in its own words: "a x 7 = 21", shown beside the bug's "-3"
// cloud for two seconds so that a mistake teaches something.
class CWrongBugNote {
public:
    static constexpr int kFrames = 20;  // frames of 100 ms

    // The note of a bug just judged wrong; its cloud's picture has its top-left at ptMark.
    void Show(const CLabelSprite& bug, CPoint ptMark);
    void Forget() { m_nFrames = 0; }
    // Counts one frame of the note; true when the frame is one of its kFrames.
    bool CountFrame();
    // True while frames of the note are left; counts nothing, as a paused pond does.
    bool IsShowing() const { return m_nFrames > 0; }
    // The note beside its cloud, kept inside the 640 by 422 pond, in the context's font: white
    // outlined in ink, as the marks' words are.
    void Draw(CDC* pDC) const;

    std::string m_strText;
    CPoint m_ptMark;
    int m_nFrames = 0;  // frames still to show
};
