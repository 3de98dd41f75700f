#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "support/fakeaudiooutput.h"
#include "support/scopedtempdir.h"
#include "support/scripteddialoghost.h"

using Bytes = std::vector<std::uint8_t>;

// A document's surroundings: a folder of its own as the current directory, a scripted dialog
// host and a silent audio output.
class DocFixture : public ::testing::Test {
protected:
    static Bytes ReadBytes(const std::string& path);
    static void WriteBytes(const std::string& path, const Bytes& bytes);
    static bool IsReadOnly(const std::string& path);
    static void MakeWritable(const std::string& path);
    // The files of the folder, temporary ones included, in byte order of their names.
    std::vector<std::string> FileNames() const;
    // Empties the folder, for a fresh start.
    void RemoveFiles() const;

    ScopedTempDir m_dir;
    ScriptedDialogHost m_host;
    FakeAudioOutput m_audio;
};

// The archive's encoding, for building expected files.
void PutString(Bytes& bytes, const std::string& text);
void PutInt(Bytes& bytes, std::int32_t value);
// The state file of the given table entries (name, level, score) and Play Hard flag.
struct Entry {
    std::string name;
    std::int32_t level;
    std::int32_t score;
};
Bytes StateFile(const std::vector<Entry>& entries, std::int32_t bPlayHard);
Bytes DefaultStateFile();
// What a file of `old` bytes holds after `record` was written over it.
Bytes Overlay(Bytes old, const Bytes& record);
