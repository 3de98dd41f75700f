#include "app/document/documentfile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/document/plopperdoc.h"
#include "docfixture.h"
#include "support/scopedunprivileged.h"

namespace {

namespace fs = std::filesystem;

using DocumentFileTest = DocFixture;

// Opening never ends the game: a file that cannot be read fails and the record stays as it was.
TEST_F(DocumentFileTest, AFileThatCannotBeReadFailsToOpenAndLeavesTheRecord) {
    fs::create_directory("folder");
    WriteBytes("unreadable", Bytes(200, 'u'));
    fs::permissions("unreadable", fs::perms::none);
    const struct {
        const char* what;
        const char* path;
        bool bAsUser;  // as an ordinary user, for whom permission bits bind
    } cases[] = {
        {"a read error", "/proc/self/mem", false},
        {"a folder", "folder", false},
        {"a missing file", "missing", false},
        {"no permission to read", "unreadable", true},
    };
    CPlopperDoc doc;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        doc.m_strHeader = "header";
        doc.m_strTrailer = "trailer";
        std::optional<ScopedUnprivileged> user;
        if (c.bAsUser) {
            user.emplace();
        }
        EXPECT_FALSE(ReadDocumentFile(c.path, doc));
        EXPECT_EQ(doc.m_strHeader, "header");
        EXPECT_EQ(doc.m_strTrailer, "trailer");
    }
}

// Save replaces a file only where it may write it; the state file, read-only between uses, and
// any file made read-only stay as they are.
TEST_F(DocumentFileTest, SaveNeverReplacesAReadOnlyFile) {
    CPlopperDoc doc;
    WriteBytes("kept.plp", Bytes(300, 'k'));
    fs::permissions("kept.plp", fs::perms::owner_read | fs::perms::group_read);
    for (const std::string path : {CPlopperDoc::kStateFile, "kept.plp"}) {
        SCOPED_TRACE(path);
        const Bytes before = ReadBytes(path);
        const std::vector<std::string> files = FileNames();
        EXPECT_FALSE(WriteDocumentFile(path, doc));
        EXPECT_EQ(ReadBytes(path), before);
        EXPECT_TRUE(IsReadOnly(path));
        EXPECT_EQ(FileNames(), files);
    }
    MakeWritable("kept.plp");
    EXPECT_TRUE(WriteDocumentFile("kept.plp", doc));
    Bytes record;
    PutString(record, doc.m_strHeader);
    PutString(record, doc.m_strTrailer);
    EXPECT_EQ(ReadBytes("kept.plp"), record);
}

}  // namespace
