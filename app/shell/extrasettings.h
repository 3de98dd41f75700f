#pragma once

class QSettings;

// The Extras menu's switches for one run.
struct ExtraSwitches {
    bool bBigPond = false;
    bool bFairDeal = false;
    bool bLearningHelp = false;
    bool bCalmPond = false;
};

// The Extras menu's switches, and the Sounds choice beside them, in the settings store. A value
// the store cannot have written (a damaged store), or none yet, reads as the default: Big Pond
// and sounds on, the other Extras off.
class CExtraSettings {
public:
    explicit CExtraSettings(QSettings& settings) : m_settings(settings) {}

    ExtraSwitches Switches() const;
    void SetBigPond(bool bOn);
    void SetFairDeal(bool bOn);
    void SetLearningHelp(bool bOn);
    void SetCalmPond(bool bOn);
    bool SoundsOn() const;
    void SetSoundsOn(bool bOn);

private:
    bool Read(const char* key, bool bDefault = false) const;
    void Write(const char* key, bool bOn);

    QSettings& m_settings;
};
