#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

namespace linetally::test {

// Writes bytes as the whole of the file at path, making its folder first; true when all of
// them were written.
inline bool WriteFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// File permissions do not bind root. When the tests run as root, the cases about them run
// with the effective user and group of nobody, so that the permissions take effect.
class RunAsNobodyWhenRoot {
public:
    RunAsNobodyWhenRoot() {
        if (::geteuid() == 0)
            m_active = ::setegid(65534) == 0 && ::seteuid(65534) == 0;
    }
    ~RunAsNobodyWhenRoot() {
        if (m_active) {
            [[maybe_unused]] const int user = ::seteuid(0);
            [[maybe_unused]] const int group = ::setegid(0);
        }
    }
    RunAsNobodyWhenRoot(const RunAsNobodyWhenRoot&) = delete;
    RunAsNobodyWhenRoot& operator=(const RunAsNobodyWhenRoot&) = delete;
    bool permissionsApply() const { return ::geteuid() != 0; }

private:
    bool m_active = false;
};

// Files of this process may grow no larger than `bytes` while it lives, as on a full
// disk; the superuser is held to it too.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &m_previous);
        m_previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_previous;
        limit.rlim_cur = bytes;
        m_set = ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &m_previous);
        std::signal(SIGXFSZ, m_previousHandler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    bool isSet() const { return m_set; }

private:
    rlimit m_previous{};
    void (*m_previousHandler)(int) = nullptr;
    bool m_set = false;
};

} // namespace linetally::test
