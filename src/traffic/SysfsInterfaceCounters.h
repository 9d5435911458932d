#pragma once

#include "InterfaceCounters.h"

#include <QByteArray>
#include <optional>

namespace linetally {

// The counters the kernel shows in sysfs: <folder>/<interface>/statistics/rx_bytes and
// tx_bytes, decimal numbers on a line of their own.
class SysfsInterfaceCounters : public InterfaceCounters {
public:
    explicit SysfsInterfaceCounters(const QString& folder);

    // /sys/class/net, or the folder LINETALLY_SYS_CLASS_NET names (a folder of the same shape).
    static QString DefaultFolder();

    CounterReading Read(const QString& interfaceName) override;

    // Whether the text is a name the kernel could give an interface: 1 to 15 bytes, with no
    // "/", blank or control character, and not "." or "..". Nothing else is looked up, so a
    // name can never reach outside the folder.
    static bool IsInterfaceName(const QString& name);
    // The value of a counter file's text: a decimal number, optionally followed by a line
    // break; nothing for any other text.
    static std::optional<quint64> CounterValue(const QByteArray& text);

private:
    QByteArray m_folder;
};

} // namespace linetally
