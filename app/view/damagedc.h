#pragma once

#include "app/view/damagetiles.h"
#include "platform/drawing/dc.h"

// A memory context that notes the tiles its drawings may have changed, so that a frame can put
// back and show only what the last frames drew.
class CDamageDC : public CDC {
public:
    // The tiles drawn on since the last call, and forgets them.
    CDamageTiles TakeDamage();

protected:
    void Drawn(const CRect& rc) override;

private:
    CDamageTiles m_damage;
};
