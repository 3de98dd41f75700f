/*
 * Records what the game shows and plays during the level flow into a FlowLog. RecordingDC logs
 * each text and each area drawn on, then hands the text on to the base CDC. RecordingAudio turns
 * each WAVE it is handed into a sound id by comparing its bytes with the game's WAVE resources.
 * FlowLog stamps every event with the test clock's reading count and answers queries by scanning
 * events in the order they were added. Both recorders keep a reference to the log, so the log must
 * outlive them.
 */
#include "flowrecorder.h"

#include <algorithm>
#include <array>
#include <span>

#include "platform/audio/resources.h"

namespace {

// Pairs a WAVE resource number with the sound id logged for it; several resources share id 0 or 1,
// so the log cannot tell those apart.
struct SoundOfWave {
    int nResource;
    int nSound;
};

// The sounds the game plays, by the WAVE resource that carries them.
constexpr std::array<SoundOfWave, 31> kSoundOfWave = {{
    {200, 0},  {191, 0},  {192, 0},  {193, 0},  {194, 0},  {195, 0},  {196, 0},  {197, 0},
    {198, 0},  {199, 0},  {190, 0},  {224, 0},  {225, 0},  {216, 1},  {217, 1},  {218, 1},
    {219, 1},  {220, 1},  {221, 1},  {222, 21}, {331, 22}, {226, 23}, {227, 24}, {215, 25},
    {323, 28}, {327, 29}, {328, 30}, {329, 31}, {330, 32}, {332, 33}, {212, 34},
}};

// Loads each row's WAVE resource and compares it byte for byte with the played buffer; the first
// matching row wins, so the table's order decides between identical resources.
int SoundIdOf(std::span<const std::uint8_t> wave) {
    for (const SoundOfWave& row : kSoundOfWave) {
        const std::span<const std::uint8_t> bytes =
            LockResource(LoadResource(FindResource(row.nResource, "WAVE")));
        // ranges::equal also needs equal lengths, so a buffer that is only a prefix of a resource
        // does not match.
        if (std::ranges::equal(bytes, wave)) {
            return row.nSound;
        }
    }
    return -1;
}

}  // namespace

void FlowLog::Add(FlowEvent event) {
    // Any stamp the caller set is overwritten; without a clock every event is stamped 0.
    event.nClockReadings = m_pClock != nullptr ? m_pClock->Readings() : 0;
    m_events.push_back(std::move(event));
}

std::vector<std::string> FlowLog::Texts() const {
    std::vector<std::string> texts;
    for (const FlowEvent& e : m_events) {
        if (e.kind == FlowEvent::Kind::kText) {
            texts.push_back(e.strText);
        }
    }
    return texts;
}

std::vector<int> FlowLog::Sounds() const {
    std::vector<int> sounds;
    for (const FlowEvent& e : m_events) {
        if (e.kind == FlowEvent::Kind::kSound) {
            sounds.push_back(e.nSound);
        }
    }
    return sounds;
}

int FlowLog::CountTexts(const std::string& strText) const {
    return static_cast<int>(std::ranges::count_if(m_events, [&](const FlowEvent& e) {
        return e.kind == FlowEvent::Kind::kText && e.strText == strText;
    }));
}

int FlowLog::CountDraws(const CRect& rc) const {
    return static_cast<int>(std::ranges::count_if(m_events, [&](const FlowEvent& e) {
        return e.kind == FlowEvent::Kind::kDraw && e.rc == rc;
    }));
}

int FlowLog::FindText(const std::string& strText, int from) const {
    // A negative from starts at the first event; a from at or past the end finds nothing and gives
    // -1.
    for (int i = std::max(from, 0); i < static_cast<int>(m_events.size()); ++i) {
        const FlowEvent& e = m_events[static_cast<std::size_t>(i)];
        if (e.kind == FlowEvent::Kind::kText && e.strText == strText) {
            return i;
        }
    }
    return -1;
}

RecordingDC::RecordingDC(FlowLog& log) : m_log(log) {
    m_picture.CreateCompatibleBitmap(nullptr, 640, 422);
    // Both bitmap pointers are aimed at m_picture, the bitmap Picture() returns for pixel checks.
    m_pHome = &m_picture;
    m_pBitmap = m_pHome;
}

int RecordingDC::DrawText(const std::string& text, CRect* lpRect, unsigned nFormat) {
    // The rectangle is copied when one is given; a null lpRect logs an empty CRect.
    FlowEvent event{FlowEvent::Kind::kText, text, lpRect != nullptr ? *lpRect : CRect(), nFormat,
                    -1};
    // start <= size lets a trailing newline give a last empty line; when find returns npos, min
    // clamps end to the size, and start = end + 1 then passes the size and ends the loop. For
    // "ab\ncd" the widths of "ab" and "cd" are measured and the wider is kept.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        event.nWidest = std::max(event.nWidest, GetTextWidth(text.substr(start, end - start)));
        start = end + 1;
    }
    m_log.Add(std::move(event));
    // The base DrawText still runs, so the picture holds the text as drawn.
    return CDC::DrawText(text, lpRect, nFormat);
}

void RecordingDC::Drawn(const CRect& rc) {
    m_log.Add({FlowEvent::Kind::kDraw, {}, rc, 0, -1});
}

bool RecordingAudio::Play(const std::uint8_t* wave, std::size_t size) {
    // Reports success without playing anything.
    m_log.Add({FlowEvent::Kind::kSound, {}, {}, 0, SoundIdOf({wave, size})});
    return true;
}
