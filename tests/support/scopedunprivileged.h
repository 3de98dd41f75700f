#pragma once

#include <sys/types.h>

#include <vector>

// Runs the process as an ordinary user while alive, so that permission bits bind as they do for
// a player. Root ignores them: a test running as root becomes the user nobody (keeping the
// right to come back) after giving nobody the current folder and everything in it. A test run
// by an ordinary user stays as it is. The old user and groups come back when the guard goes.
class ScopedUnprivileged {
public:
    ScopedUnprivileged();
    ~ScopedUnprivileged();
    ScopedUnprivileged(const ScopedUnprivileged&) = delete;
    ScopedUnprivileged& operator=(const ScopedUnprivileged&) = delete;

private:
    void Restore();

    bool m_bDropped = false;
    std::vector<gid_t> m_groups;
};
