/*
 * Unites each drawn rectangle into one region that TakeDamage hands out and empties.
 */
#include "app/damagedc.h"

#include <utility>

QRegion CDamageDC::TakeDamage() {
    return std::exchange(m_damage, QRegion());
}

void CDamageDC::Drawn(const CRect& rc) {
    m_damage += QRect(rc.left, rc.top, rc.Width(), rc.Height());
}
