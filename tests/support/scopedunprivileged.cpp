#include "support/scopedunprivileged.h"

#include <grp.h>
#include <unistd.h>

#include <cerrno>
#include <exception>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

constexpr uid_t kNobody = 65534;

void Check(int result, const char* what) {
    if (result != 0) {
        throw std::system_error(errno, std::generic_category(), what);
    }
}

void GiveToNobody(const fs::path& folder) {
    Check(::lchown(folder.c_str(), kNobody, kNobody), "lchown");
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        Check(::lchown(entry.path().c_str(), kNobody, kNobody), "lchown");
    }
}

}  // namespace

ScopedUnprivileged::ScopedUnprivileged() {
    if (::geteuid() != 0) {
        return;
    }
    GiveToNobody(fs::current_path());
    m_groups.resize(static_cast<std::size_t>(::getgroups(0, nullptr)));
    Check(::getgroups(static_cast<int>(m_groups.size()), m_groups.data()) < 0 ? -1 : 0,
          "getgroups");
    m_bDropped = true;
    if (::setgroups(0, nullptr) != 0 || ::setresgid(kNobody, kNobody, 0) != 0 ||
        ::setresuid(kNobody, kNobody, 0) != 0) {
        const int error = errno;
        Restore();
        throw std::system_error(error, std::generic_category(), "becoming nobody");
    }
}

ScopedUnprivileged::~ScopedUnprivileged() {
    Restore();
}

// The user first: only root may change the groups back. A test process that cannot become
// root again would run every later test under the wrong user, so it stops.
void ScopedUnprivileged::Restore() {
    if (!m_bDropped) {
        return;
    }
    if (::setresuid(0, 0, 0) != 0 || ::setresgid(0, 0, 0) != 0 ||
        ::setgroups(m_groups.size(), m_groups.data()) != 0) {
        std::terminate();
    }
}
