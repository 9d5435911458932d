#pragma once

#include "LinkTraffic.h"
#include "TrafficMeter.h"
#include "monitor/PeriodObserver.h"

#include <optional>

namespace linetally {

class DialupService;
class InterfaceCounters;

// Follows the traffic of each online period for the monitor: at the period's first poll it
// finds the interface of its line (DialupService::linkInterface) and reads that interface's
// counters, then reads them again at every poll while the line is up and once more at the
// end; TrafficMeter works out the bytes. The traffic so far goes into the period's
// checkpoint, and the final figure is recorded beside the period in `traffic`.
//
// The interface is looked up again only when a poll gives the line another handle (the line
// was made anew): a poll costs the reading of two counter files. A line whose interface
// cannot be found or read has no traffic (Null), and no message is shown.
class TrafficRecorder : public PeriodObserver {
public:
    TrafficRecorder(DialupService& dialup, InterfaceCounters& counters);

    void PeriodBegan(qint32 handle) override;
    void LinePolled(qint32 handle) override;
    void PeriodEnding() override;
    QJsonObject CheckpointFields() const override;
    RecordingStep RecordingStepFor(const QJsonObject& checkpointFields) const override;

    // The current (or last) period's traffic so far; nothing when it cannot be known.
    std::optional<LinkTraffic> Traffic() const { return m_meter.Total(); }

    // The checkpoint's fields for a traffic: {"traffic": {"bytesIn": N, "bytesOut": N}}, or
    // none for no traffic.
    static QJsonObject FieldsOf(const std::optional<LinkTraffic>& traffic);
    // The traffic those fields hold: both counts whole numbers from 0 to 2^53; anything
    // else (absent, damaged) is no traffic.
    static std::optional<LinkTraffic> TrafficOf(const QJsonObject& checkpointFields);

private:
    void FindInterface(qint32 handle);
    void ReadCounters();

    DialupService& m_dialup;
    InterfaceCounters& m_counters;
    TrafficMeter m_meter;
    qint32 m_handle = 0;
    bool m_interfaceLookedUp = false;
    std::optional<QString> m_interface;
};

} // namespace linetally
