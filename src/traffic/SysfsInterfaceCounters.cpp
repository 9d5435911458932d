#include "SysfsInterfaceCounters.h"

#include "common/RegularFile.h"

#include <QFile>
#include <optional>
#include <sys/stat.h>

namespace linetally {

namespace {

// The whole of a small regular file, read without waiting: a FIFO or a device planted in a
// folder named by the environment would otherwise block the poll. Nothing when it cannot be
// read; `missing` tells that it does not exist.
std::optional<QByteArray> ReadCounterFile(const QByteArray& path, bool& missing) {
    RegularFile file(path);
    missing = file.status() == RegularFile::Status::Missing;
    // A counter is at most 20 digits and a line break; sysfs files report a size of 4096.
    constexpr qint64 Longest = 64;
    std::optional<QByteArray> content = file.Read(Longest);
    if (content && content->size() == Longest) {
        return std::nullopt; // longer than any counter
    }
    return content;
}

bool FolderExists(const QByteArray& path) {
    struct stat info {};
    return ::stat(path.constData(), &info) == 0 && S_ISDIR(info.st_mode);
}

} // namespace

SysfsInterfaceCounters::SysfsInterfaceCounters(const QString& folder) : m_folder(QFile::encodeName(folder)) {}

QString SysfsInterfaceCounters::DefaultFolder() {
    const QString folder = qEnvironmentVariable("LINETALLY_SYS_CLASS_NET");
    return folder.isEmpty() ? QStringLiteral("/sys/class/net") : folder;
}

bool SysfsInterfaceCounters::IsInterfaceName(const QString& name) {
    // IFNAMSIZ less its terminating zero.
    constexpr qsizetype MaxLength = 15;
    const QByteArray bytes = QFile::encodeName(name);
    if (bytes.isEmpty() || bytes.size() > MaxLength || bytes == "." || bytes == "..") {
        return false;
    }
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '/' || byte <= ' ' || byte == 0x7f) {
            return false;
        }
    }
    return true;
}

std::optional<quint64> SysfsInterfaceCounters::CounterValue(const QByteArray& text) {
    QByteArray digits = text;
    if (digits.endsWith('\n')) {
        digits.chop(1);
    }
    if (digits.isEmpty() || digits.size() > 20) {
        return std::nullopt;
    }
    for (const char c : digits) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
    }
    bool ok = false;
    const quint64 value = digits.toULongLong(&ok);
    if (!ok) {
        return std::nullopt; // past 2^64 - 1
    }
    return value;
}

CounterReading SysfsInterfaceCounters::Read(const QString& interfaceName) {
    if (!IsInterfaceName(interfaceName)) {
        return CounterReading::Unreadable(interfaceName);
    }
    const QByteArray interfaceFolder = m_folder + '/' + QFile::encodeName(interfaceName);
    const QByteArray statistics = interfaceFolder + "/statistics/";
    bool missing = false;
    const std::optional<QByteArray> received = ReadCounterFile(statistics + "rx_bytes", missing);
    if (!received) {
        // Gone only when the interface itself is not there: a file missing from an
        // interface that exists is a counter that cannot be read.
        return missing && !FolderExists(interfaceFolder) ? CounterReading::Gone(interfaceName)
                                                         : CounterReading::Unreadable(interfaceName);
    }
    const std::optional<QByteArray> sent = ReadCounterFile(statistics + "tx_bytes", missing);
    if (!sent) {
        // The interface went away between the two reads.
        return missing && !FolderExists(interfaceFolder) ? CounterReading::Gone(interfaceName)
                                                         : CounterReading::Unreadable(interfaceName);
    }
    const std::optional<quint64> receivedBytes = CounterValue(*received);
    const std::optional<quint64> sentBytes = CounterValue(*sent);
    if (!receivedBytes || !sentBytes) {
        return CounterReading::Unreadable(interfaceName);
    }
    return CounterReading::Counted(interfaceName, *receivedBytes, *sentBytes);
}

} // namespace linetally
