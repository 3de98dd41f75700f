#pragma once

#include "platform/audio/resources.h"

// Makes one WAVE resource fail the way a damaged program would and passes every other lookup
// to the source that was in use. Installed while alive.
class FailingResources : public IResourceSource {
public:
    enum class Failure {
        kMissing,     // FindResource finds nothing
        kUnloadable,  // FindResource finds it, LoadResource fails
    };

    FailingResources(int id, Failure failure);
    ~FailingResources() override;
    FailingResources(const FailingResources&) = delete;
    FailingResources& operator=(const FailingResources&) = delete;

    bool Contains(int id) const override;
    std::span<const std::uint8_t> Load(int id) const override;

private:
    IResourceSource& m_program;
    int m_nId;
    Failure m_failure;
};
