/*
 * Turns the monitor's calls into counter readings for the meter, and the meter's total into
 * checkpoint JSON and later a row in `traffic`. PeriodBegan must come before a period's polls,
 * since it clears the total and the interface found for the last one. Recording works from the
 * checkpoint's fields alone, not from the meter.
 */
#include "TrafficRecorder.h"

#include "InterfaceCounters.h"
#include "TrafficTable.h"
#include "dialup/DialupService.h"

#include <QJsonValue>
#include <cmath>

namespace linetally {

namespace {

const QString TrafficField = QStringLiteral("traffic");
const QString BytesInField = QStringLiteral("bytesIn");
const QString BytesOutField = QStringLiteral("bytesOut");

// JSON numbers are exact up to 2^53.
constexpr double MaxExactCount = 9007199254740992.0;

std::optional<qint64> Count(const QJsonValue& value) {
    if (!value.isDouble()) {
        return std::nullopt;
    }
    const double number = value.toDouble();
    // Written as a negated range so that NaN fails too; 1500 passes, while -1 and 1.5 give
    // nothing.
    if (!(number >= 0 && number <= MaxExactCount) || std::trunc(number) != number) {
        return std::nullopt;
    }
    return static_cast<qint64>(number);
}

} // namespace

TrafficRecorder::TrafficRecorder(DialupService& dialup, InterfaceCounters& counters)
    : m_dialup(dialup), m_counters(counters) {}

void TrafficRecorder::PeriodBegan(qint32 handle) {
    m_meter.Start();
    m_interfaceLookedUp = false;
    m_interface.reset();
    m_handle = handle;
}

void TrafficRecorder::LinePolled(qint32 handle) {
    // A new handle changes only the interface; the meter is not restarted, so bytes already
    // counted stay in the total.
    if (!m_interfaceLookedUp || handle != m_handle) {
        FindInterface(handle);
    }
    ReadCounters();
}

void TrafficRecorder::PeriodEnding() {
    // The line may be down already: its interface is then gone, and the last reading stands.
    if (m_interfaceLookedUp) {
        ReadCounters();
    }
}

void TrafficRecorder::FindInterface(qint32 handle) {
    m_handle = handle;
    m_interfaceLookedUp = true;
    m_interface = m_dialup.linkInterface(handle);
}

void TrafficRecorder::ReadCounters() {
    // One unreadable reading leaves the meter without a total until the next PeriodBegan, so a
    // failed lookup costs the whole period its traffic.
    m_meter.Add(m_interface ? m_counters.Read(*m_interface) : CounterReading::Unreadable());
}

QJsonObject TrafficRecorder::CheckpointFields() const { return FieldsOf(m_meter.Total()); }

RecordingStep TrafficRecorder::RecordingStepFor(const QJsonObject& checkpointFields) const {
    // The traffic is parsed now and captured by value, so a new period starting before the step
    // runs cannot alter it.
    return [traffic = TrafficOf(checkpointFields)](Database& database, qint32 durationId) {
        TrafficTable::Record(database, durationId, traffic);
    };
}

QJsonObject TrafficRecorder::FieldsOf(const std::optional<LinkTraffic>& traffic) {
    if (!traffic) {
        return {};
    }
    return {{TrafficField, QJsonObject{{BytesInField, traffic->bytesIn}, {BytesOutField, traffic->bytesOut}}}};
}

std::optional<LinkTraffic> TrafficRecorder::TrafficOf(const QJsonObject& checkpointFields) {
    // A missing or non-object field becomes an empty object, whose absent counts then fail in
    // Count.
    const QJsonObject traffic = checkpointFields.value(TrafficField).toObject();
    const std::optional<qint64> bytesIn = Count(traffic.value(BytesInField));
    const std::optional<qint64> bytesOut = Count(traffic.value(BytesOutField));
    if (!bytesIn || !bytesOut) {
        return std::nullopt;
    }
    return LinkTraffic{*bytesIn, *bytesOut};
}

} // namespace linetally
