#pragma once

#include <string>

// Lets one process of a name run at a time: an exclusive lock on a file in
// the user's runtime directory (or, without one, a per-user file in the
// temporary directory). The system drops the lock when the process ends,
// however it ends.
class SingleInstance {
public:
    explicit SingleInstance(const std::string& name);
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // True when this process holds the lock (no other instance runs).
    bool IsFirst() const { return m_fd >= 0; }
    void Release();

    static std::string LockPath(const std::string& name);

private:
    int m_fd = -1;
};
