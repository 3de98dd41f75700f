#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

// The pictures and sounds compiled into the program, by integer id. Bitmaps lie at
// ":/bitmaps/<id>.png" and WAVE files at ":/wave/<id>.wav" of the Qt resource tree.

// A found resource; a null handle when there is none.
struct HRSRC {
    int id = 0;
    bool IsNull() const { return id == 0; }
};
struct HGLOBAL {
    std::span<const std::uint8_t> bytes;
    bool IsNull() const { return bytes.data() == nullptr; }
};

// `type` is the resource type name; only "WAVE" holds anything.
HRSRC FindResource(int id, const char* type);
HGLOBAL LoadResource(HRSRC resource);
// The bytes stay valid for the life of the program.
std::span<const std::uint8_t> LockResource(HGLOBAL handle);

// Where the three calls above find WAVE resources.
class IResourceSource {
public:
    virtual ~IResourceSource() = default;
    // Whether WAVE resource `id` (not 0) exists.
    virtual bool Contains(int id) const = 0;
    // The bytes of a WAVE resource that exists, valid for the life of the program; a null
    // span when it cannot be loaded.
    virtual std::span<const std::uint8_t> Load(int id) const = 0;
};

// The source in use: the sounds compiled into the program unless another is installed;
// nullptr restores them. The caller keeps an installed source alive while it is installed.
IResourceSource& GetResourceSource();
void SetResourceSource(IResourceSource* source);
