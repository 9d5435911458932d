// Whether there is a D-Bus bus to connect to, found as the D-Bus library finds one: its
// address in the environment, or its socket in the usual place.
#include "common/BusAddress.h"

#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <QTest>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using namespace linetally;

namespace {

// A listening Unix socket at path, as a bus daemon leaves one.
bool MakeSocket(const QString& path) {
    // Binding is what makes the socket file, and closing the descriptor does not remove it, so the
    // path still names a socket after this returns although nobody answers there.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    // The name must be shorter than sun_path, not just as long: the address was zeroed, so the
    // byte after the copied name then ends it.
    if (fd < 0 || name.size() >= static_cast<int>(sizeof address.sun_path))
        return false;
    std::copy(name.begin(), name.end(), address.sun_path);
    const bool made = ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return made;
}

} // namespace

class tst_BusAddress : public QObject {
    Q_OBJECT
private slots:
    void addressKnown_data();
    void addressKnown();
};

void tst_BusAddress::addressKnown_data() {
    QTest::addColumn<int>("bus");
    // $DIR in a value stands for the row's temporary folder, which is made only when the row runs.
    QTest::addColumn<QStringList>("variables"); // NAME=value
    QTest::addColumn<QString>("socket");        // made in the folder: "bus", "system", or a plain file "file:NAME"
    QTest::addColumn<bool>("known");

    const int session = static_cast<int>(Bus::Session);
    const int system = static_cast<int>(Bus::System);
    QTest::newRow("session: nothing") << session << QStringList{"XDG_RUNTIME_DIR=$DIR"} << "" << false;
    QTest::newRow("session: address") << session << QStringList{"DBUS_SESSION_BUS_ADDRESS=unix:path=/x"} << "" << true;
    QTest::newRow("session: socket in the runtime folder")
        << session << QStringList{"XDG_RUNTIME_DIR=$DIR"} << "bus" << true;
    QTest::newRow("session: a plain file is no bus")
        << session << QStringList{"XDG_RUNTIME_DIR=$DIR"} << "file:bus" << false;
    // The socket is there, but no variable says in which folder, so it must not be found.
    QTest::newRow("session: no runtime folder") << session << QStringList{} << "bus" << false;
    // Both signs of a system bus are present, its address and its socket, and neither may count
    // for the session.
    QTest::newRow("session: the system bus is not the session's")
        << session << QStringList{"DBUS_SYSTEM_BUS_ADDRESS=unix:path=/x"} << "system" << false;
    QTest::newRow("system: nothing") << system << QStringList{} << "" << false;
    QTest::newRow("system: address") << system << QStringList{"DBUS_SYSTEM_BUS_ADDRESS=unix:path=/x"} << "" << true;
    QTest::newRow("system: socket") << system << QStringList{} << "system" << true;
    QTest::newRow("system: a plain file is no bus") << system << QStringList{} << "file:system" << false;
    // The reverse case: a session address and a session socket leave the system bus unknown.
    QTest::newRow("system: the session bus is not the system's")
        << system << QStringList{"DBUS_SESSION_BUS_ADDRESS=unix:path=/x", "XDG_RUNTIME_DIR=$DIR"} << "bus" << false;
}

void tst_BusAddress::addressKnown() {
    QFETCH(int, bus);
    QFETCH(QStringList, variables);
    QFETCH(QString, socket);
    QFETCH(bool, known);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // "file:bus" makes a plain file named "bus", just where the socket would be, so a lookup that
    // tested only for existence would fail the row.
    if (socket.startsWith(QStringLiteral("file:"))) {
        QFile file(dir.filePath(socket.mid(5)));
        QVERIFY(file.open(QIODevice::WriteOnly));
    } else if (!socket.isEmpty()) {
        QVERIFY(MakeSocket(dir.filePath(socket)));
    }
    // The lookup reads this map in place of the process's environment, so a bus on the machine
    // running the test cannot change a result. A name not in the map gives a null string.
    QMap<QByteArray, QString> environment;
    for (const QString& variable : variables) {
        // Only the first equals sign divides name from value, since an address has its own:
        // "DBUS_SESSION_BUS_ADDRESS=unix:path=/x" gives the value "unix:path=/x".
        const qsizetype equals = variable.indexOf(QLatin1Char('='));
        environment.insert(variable.left(equals).toLatin1(),
                           variable.mid(equals + 1).replace(QStringLiteral("$DIR"), dir.path()));
    }
    const auto lookup = [&](const char* name) { return environment.value(QByteArray(name)); };

    // The place of the system socket is passed in as well, so each row decides whether one exists
    // there.
    QCOMPARE(BusAddressKnown(static_cast<Bus>(bus), lookup, dir.filePath(QStringLiteral("system"))), known);
}

QTEST_GUILESS_MAIN(tst_BusAddress)
#include "tst_BusAddress.moc"
