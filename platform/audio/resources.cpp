#include "platform/audio/resources.h"

#include <QResource>
#include <QString>
#include <cstring>

namespace {
QResource WaveResource(int id) {
    return QResource(QStringLiteral(":/wave/%1.wav").arg(id));
}

class CCompiledResources : public IResourceSource {
public:
    bool Contains(int id) const override { return WaveResource(id).isValid(); }

    std::span<const std::uint8_t> Load(int id) const override {
        const QResource wave = WaveResource(id);
        // The sounds are compiled in uncompressed, so data() points into the program itself
        // and stays valid to the end; a compressed entry would need a copy, and is refused.
        if (!wave.isValid() || wave.compressionAlgorithm() != QResource::NoCompression ||
            wave.data() == nullptr) {
            return {};
        }
        return {wave.data(), static_cast<std::size_t>(wave.size())};
    }
};

IResourceSource* g_pInstalled = nullptr;
}  // namespace

IResourceSource& GetResourceSource() {
    static CCompiledResources compiled;
    return g_pInstalled != nullptr ? *g_pInstalled : compiled;
}

void SetResourceSource(IResourceSource* source) {
    g_pInstalled = source;
}

HRSRC FindResource(int id, const char* type) {
    if (type == nullptr || std::strcmp(type, "WAVE") != 0 || id == 0 ||
        !GetResourceSource().Contains(id)) {
        return {};
    }
    return {id};
}

HGLOBAL LoadResource(HRSRC resource) {
    if (resource.IsNull()) {
        return {};
    }
    return {GetResourceSource().Load(resource.id)};
}

std::span<const std::uint8_t> LockResource(HGLOBAL handle) {
    return handle.bytes;
}
