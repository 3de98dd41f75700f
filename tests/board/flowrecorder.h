#pragma once

#include <string>
#include <vector>

#include "platform/drawing/bitmap.h"
#include "platform/drawing/dc.h"
#include "support/fakeaudiooutput.h"
#include "support/fakeclock.h"

// What a player sees and hears while the level flow holds the window, in order: every text
// drawn, every sound played and every area drawn on.
struct FlowEvent {
    enum class Kind { kText, kSound, kDraw };
    Kind kind;
    std::string strText;  // kText
    CRect rc;             // kText: the text's rectangle; kDraw: the area drawn on
    unsigned nFormat = 0;
    // kSound: the game's sound id; any catch sound is 1, any pond sound 0, an unknown WAVE -1.
    int nSound = -1;
    int nClockReadings = 0;  // readings of the test clock before the event
    int nWidest = 0;         // kText: the widest line's width in pixels, in the font drawn with
};

class FlowLog {
public:
    explicit FlowLog(const FakeClock* pClock = nullptr) : m_pClock(pClock) {}

    void Add(FlowEvent event);
    void Clear() { m_events.clear(); }
    const std::vector<FlowEvent>& Events() const { return m_events; }

    std::vector<std::string> Texts() const;
    std::vector<int> Sounds() const;
    int CountTexts(const std::string& strText) const;
    // Draws on exactly this area.
    int CountDraws(const CRect& rc) const;
    // Index of the first text event equal to strText at or after `from`; -1 without one.
    int FindText(const std::string& strText, int from = 0) const;

private:
    const FakeClock* m_pClock;
    std::vector<FlowEvent> m_events;
};

// A 640 by 422 window picture that logs what is drawn on it.
class RecordingDC : public CDC {
public:
    explicit RecordingDC(FlowLog& log);
    int DrawText(const std::string& text, CRect* lpRect, unsigned nFormat) override;
    const CBitmap& Picture() const { return m_picture; }

protected:
    void Drawn(const CRect& rc) override;

private:
    FlowLog& m_log;
    CBitmap m_picture;
};

// Plays nothing and logs the sound id of every WAVE it is given.
class RecordingAudio : public FakeAudioOutput {
public:
    explicit RecordingAudio(FlowLog& log) : m_log(log) {}
    bool Play(const std::uint8_t* wave, std::size_t size) override;

private:
    FlowLog& m_log;
};
