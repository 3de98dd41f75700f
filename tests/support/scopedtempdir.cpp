/*
 * Creates a uniquely named folder under the temp directory with mkdtemp and makes it current. The
 * destructor goes back to the old directory, gives the owner full rights again, then deletes the
 * tree.
 */
#include "support/scopedtempdir.h"

#include <stdlib.h>

#include <cerrno>

#include <string>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// Tests leave files and folders read-only; give the owner write back so that all can go.
void MakeRemovable(const fs::path& root) {
    std::error_code error;
    // The root comes first, because a folder its owner cannot read or enter cannot be walked.
    fs::permissions(root, fs::perms::owner_all, fs::perm_options::add, error);
    // All calls share one error_code, so the first failure, whether in iteration or in
    // permissions, ends the walk.
    for (auto it = fs::recursive_directory_iterator(root, error);
         !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
        fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, error);
    }
}

}  // namespace

ScopedTempDir::ScopedTempDir() : m_previous(fs::current_path()) {
    std::string pattern = (fs::temp_directory_path() / "munchy-test-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw std::system_error(errno, std::generic_category(), "mkdtemp");
    }
    m_path = pattern;
    fs::current_path(m_path);
}

ScopedTempDir::~ScopedTempDir() {
    std::error_code error;
    // Only non-throwing overloads are used here, so cleanup goes on even if the old directory
    // cannot be restored.
    fs::current_path(m_previous, error);
    MakeRemovable(m_path);
    fs::remove_all(m_path, error);
}
