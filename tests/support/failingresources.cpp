/*
 * Wraps whichever resource source was in use at construction and installs itself. For its one id,
 * kMissing hides the resource from Contains, and Load returns an empty span under either failure.
 */
#include "support/failingresources.h"

FailingResources::FailingResources(int id, Failure failure)
    : m_program(GetResourceSource()), m_nId(id), m_failure(failure) {
    SetResourceSource(this);
}

FailingResources::~FailingResources() {
    SetResourceSource(nullptr);
}

bool FailingResources::Contains(int id) const {
    return !(id == m_nId && m_failure == Failure::kMissing) && m_program.Contains(id);
}

std::span<const std::uint8_t> FailingResources::Load(int id) const {
    return id == m_nId ? std::span<const std::uint8_t>{} : m_program.Load(id);
}
