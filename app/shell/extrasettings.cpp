/*
 * Reads and writes the Extras switches and the Sounds choice as booleans in a QSettings store it
 * borrows and does not own. Read accepts only the texts true, false, 1 and 0, so any other stored
 * value, or none, falls back to the default.
 */
#include "app/shell/extrasettings.h"

#include <QSettings>

namespace {
constexpr const char* kBigPond = "Extras/BigPond";
constexpr const char* kFairDeal = "Extras/FairDeal";
constexpr const char* kLearningHelp = "Extras/LearningHelp";
constexpr const char* kCalmPond = "Extras/CalmPond";
constexpr const char* kSoundsOn = "Options/Sounds";
}  // namespace

ExtraSwitches CExtraSettings::Switches() const {
    // Big Pond is the only Extras switch that defaults to on.
    return {Read(kBigPond, true), Read(kFairDeal), Read(kLearningHelp), Read(kCalmPond)};
}

void CExtraSettings::SetBigPond(bool bOn) {
    Write(kBigPond, bOn);
}

void CExtraSettings::SetFairDeal(bool bOn) {
    Write(kFairDeal, bOn);
}

void CExtraSettings::SetLearningHelp(bool bOn) {
    Write(kLearningHelp, bOn);
}

void CExtraSettings::SetCalmPond(bool bOn) {
    Write(kCalmPond, bOn);
}

bool CExtraSettings::SoundsOn() const {
    return Read(kSoundsOn, true);
}

void CExtraSettings::SetSoundsOn(bool bOn) {
    Write(kSoundsOn, bOn);
}

bool CExtraSettings::Read(const char* key, bool bDefault) const {
    const QString value = m_settings.value(key).toString();
    if (value == "true" || value == "1") {
        return true;
    }
    if (value == "false" || value == "0") {
        return false;
    }
    return bDefault;
}

void CExtraSettings::Write(const char* key, bool bOn) {
    m_settings.setValue(key, bOn);
    // Syncing after every write puts each change in the store at once, rather than at some later
    // sync.
    m_settings.sync();
}
