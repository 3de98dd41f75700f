#include "platform/resources.h"

#include <QResource>
#include <QString>
#include <cstring>
#include <map>

#include "platform/resourcefault.h"

namespace {
std::map<int, ResourceFault>& Faults() {
    static std::map<int, ResourceFault> faults;
    return faults;
}

bool HasFault(int id, ResourceFault fault) {
    const auto it = Faults().find(id);
    return it != Faults().end() && it->second == fault;
}

QResource WaveResource(int id) {
    return QResource(QStringLiteral(":/wave/%1.wav").arg(id));
}
}  // namespace

void SetResourceFault(int id, ResourceFault fault) {
    if (fault == ResourceFault::kNone) {
        Faults().erase(id);
    } else {
        Faults()[id] = fault;
    }
}

HRSRC FindResource(int id, const char* type) {
    if (type == nullptr || std::strcmp(type, "WAVE") != 0 || id == 0 ||
        HasFault(id, ResourceFault::kMissing)) {
        return {};
    }
    return WaveResource(id).isValid() ? HRSRC{id} : HRSRC{};
}

HGLOBAL LoadResource(HRSRC resource) {
    if (resource.IsNull() || HasFault(resource.id, ResourceFault::kUnloadable)) {
        return {};
    }
    const QResource wave = WaveResource(resource.id);
    // The sounds are compiled in uncompressed, so data() points into the program itself and
    // stays valid to the end; a compressed entry would need a copy, and is refused instead.
    if (!wave.isValid() || wave.compressionAlgorithm() != QResource::NoCompression ||
        wave.data() == nullptr) {
        return {};
    }
    return {{wave.data(), static_cast<std::size_t>(wave.size())}};
}

std::span<const std::uint8_t> LockResource(HGLOBAL handle) {
    return handle.bytes;
}
