#pragma once

#include <cstddef>
#include <cstdint>

// Makes a fresh folder under /tmp the current directory for the whole run and removes it with
// everything in it at exit. Corpus paths given to a fuzzer must therefore be absolute.
void EnterScratchFolder();

// Replaces the file of that name in the current directory with exactly these bytes.
void WriteWholeFile(const char* fileName, const std::uint8_t* data, std::size_t size);
