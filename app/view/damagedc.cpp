/*
 * Rectangles reported as drawn gather as tiles until TakeDamage hands them out.
 */
#include "app/view/damagedc.h"

#include <utility>

CDamageTiles CDamageDC::TakeDamage() {
    return std::exchange(m_damage, CDamageTiles());
}

void CDamageDC::Drawn(const CRect& rc) {
    m_damage.Add(rc);
}
