#pragma once

#include <QRegion>

#include "platform/dc.h"

// A memory context that notes every area its drawings may have changed, so that a frame can
// put back and show only what the last frames drew.
class CDamageDC : public CDC {
public:
    // The areas drawn since the last call, and forgets them.
    QRegion TakeDamage();

protected:
    void Drawn(const CRect& rc) override;

private:
    QRegion m_damage;
};
