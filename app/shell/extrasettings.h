#pragma once

class QSettings;

// The Extras menu's switches for one run.
struct ExtraSwitches {
    bool bBigPond = false;
    bool bFairDeal = false;
};

// The Extras menu's two switches in the settings store. A value the store cannot have written
// (a damaged store) reads as off.
class CExtraSettings {
public:
    explicit CExtraSettings(QSettings& settings) : m_settings(settings) {}

    bool BigPond() const;
    void SetBigPond(bool bOn);
    bool FairDeal() const;
    void SetFairDeal(bool bOn);

private:
    bool Read(const char* key) const;
    void Write(const char* key, bool bOn);

    QSettings& m_settings;
};
