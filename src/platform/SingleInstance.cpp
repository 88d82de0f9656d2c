/*
 * Opens (creating if needed) a per-user lock file and tries to take an exclusive lock on it
 * without waiting. The descriptor stays open only when the lock is taken, so its validity is the
 * answer to IsFirst. Release or the destructor closes it, which drops the lock.
 */
#include "platform/SingleInstance.h"

#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

SingleInstance::SingleInstance(const std::string& name)
{
    const std::string path = LockPath(name);
    // O_NOFOLLOW refuses a symbolic link at the lock path, and O_CLOEXEC keeps a program started
    // from this one from inheriting the descriptor and with it the lock.
    m_fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (m_fd < 0)
        return;
    // LOCK_NB makes a lock held elsewhere fail at once instead of blocking; closing the descriptor
    // then leaves m_fd at -1 so IsFirst reports false.
    if (::flock(m_fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(m_fd);
        m_fd = -1;
    }
}

SingleInstance::~SingleInstance()
{
    Release();
}

void SingleInstance::Release()
{
    if (m_fd < 0)
        return;
    ::close(m_fd);  // drops the lock; the file stays for the next start
    m_fd = -1;
}

std::string SingleInstance::LockPath(const std::string& name)
{
    const char* pRuntime = std::getenv("XDG_RUNTIME_DIR");
    if (pRuntime && *pRuntime)
        return std::string(pRuntime) + "/" + name + ".lock";
    const char* pTemp = std::getenv("TMPDIR");
    const std::string temp = (pTemp && *pTemp) ? pTemp : "/tmp";
    // The uid keeps users of one shared temporary directory apart, e.g. name "app" and uid 1000
    // give "/tmp/app-1000.lock".
    return temp + "/" + name + "-" + std::to_string(::getuid()) + ".lock";
}
