#pragma once

#include "DialupService.h"

namespace linetally {

// The dial-up service of a machine that dials with pppd and its peers folder.
// Phonebook: the peer files that `pppd call NAME` can use, sorted by name.
// Active connections: pppd processes (any executable named pppd) started with `call NAME`
// among their options whose link is up,
// found through the ppp<N>.pid files pppd writes into the run folder once the ppp unit
// exists, in unit order; the handle is the process id.
class PppdDialup : public DialupService {
public:
    PppdDialup(QString peersFolder, QString runFolder);

    const QString& peersFolder() const { return m_peersFolder; }
    const QString& runFolder() const { return m_runFolder; }

    std::optional<QStringList> listEntries() override;
    std::optional<QList<ActiveConnection>> listActiveConnections() override;
    // Sends SIGTERM (pppd's hang-up) to that process, but only when it is still a pppd
    // running one of the phonebook's peers.
    bool hangUp(qint32 handle) override;
    DialCommand dialCommand(const QString& entryName) const override;
    // A peers folder that is there but cannot be read (Debian's ppp keeps it for root and the
    // group dip): the folder, the reason and the remedy. A missing folder is no problem.
    QString listEntriesProblem() const override { return m_listEntriesProblem; }

    // The explanation of a peers folder that cannot be opened: error is the errno of that,
    // group the folder's group (whose members may read it).
    static QString UnreadablePeersFolder(const QString& folder, int error, const QString& group);

    // The unit of the pid file that names that process: ppp<N>.pid gives ppp<N>.
    std::optional<QString> linkInterface(qint32 handle) override;

    // Whether a file of the peers folder with that name is offered as an entry.
    static bool IsPeerName(const QString& fileName);
    // The peer of a process whose /proc/<pid>/cmdline is that text, when the process is a
    // pppd (any folder) with `call NAME` among its arguments; nothing for any other process.
    static std::optional<QString> PeerOfCommandLine(const QByteArray& commandLine);
    // The unit number N of a pid file named ppp<N>.pid; nothing for other names.
    static std::optional<int> UnitOfPidFile(const QString& fileName);

private:
    std::optional<QString> peerOfProcess(qint32 pid) const;

    QString m_peersFolder;
    QString m_runFolder;
    QString m_listEntriesProblem;
};

} // namespace linetally
