#include "app/shell/extrasettings.h"

#include <QSettings>

namespace {
constexpr const char* kBigPond = "Extras/BigPond";
constexpr const char* kFairDeal = "Extras/FairDeal";
}  // namespace

bool CExtraSettings::BigPond() const {
    return Read(kBigPond);
}

void CExtraSettings::SetBigPond(bool bOn) {
    Write(kBigPond, bOn);
}

bool CExtraSettings::FairDeal() const {
    return Read(kFairDeal);
}

void CExtraSettings::SetFairDeal(bool bOn) {
    Write(kFairDeal, bOn);
}

bool CExtraSettings::Read(const char* key) const {
    const QString value = m_settings.value(key).toString();
    return value == "true" || value == "1";
}

void CExtraSettings::Write(const char* key, bool bOn) {
    m_settings.setValue(key, bOn);
    m_settings.sync();
}
