// accessible_text: prints what a window of a running program shows, as its accessibility bridge
// hands it to screen readers: one "role: name" line per element, depth first, indented two blanks
// per level below the window. The acceptance steps read list rows and message texts with it.
//
//   accessible_text <exact window name>
//   accessible_text --start-bus
//
// A program registers with the accessibility bus only if the bus is up when it starts: the
// second form starts the bus (the session bus starts it on first request) and prints its address.
// Exit status 0 when the window was found (or the bus is up), 1 when no window has that name,
// 2 when the accessibility bus cannot be reached.
#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QTextStream>

#include <utility>
#include <vector>

namespace {

const QString kAccessible = QStringLiteral("org.a11y.atspi.Accessible");

struct Element {
  QString service;
  QString path;
};

class AccessibilityBus {
public:
  explicit AccessibilityBus(const QString& address)
      : m_bus(QDBusConnection::connectToBus(address, QStringLiteral("accessibility"))) {}
  bool Connected() const { return m_bus.isConnected(); }

  std::vector<Element> Children(const Element& element) const {
    std::vector<Element> children;
    const QDBusMessage reply = Call(element, kAccessible, QStringLiteral("GetChildren"), {});
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) return children;
    const QDBusArgument list = reply.arguments().at(0).value<QDBusArgument>();
    list.beginArray();
    while (!list.atEnd()) {
      QString service;
      QDBusObjectPath path;
      list.beginStructure();
      list >> service >> path;
      list.endStructure();
      children.push_back({service, path.path()});
    }
    list.endArray();
    return children;
  }

  QString Name(const Element& element) const {
    const QDBusMessage reply = Call(element, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"),
                                    {kAccessible, QStringLiteral("Name")});
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) return {};
    return reply.arguments().at(0).value<QDBusVariant>().variant().toString();
  }

  QString Role(const Element& element) const {
    const QDBusMessage reply = Call(element, kAccessible, QStringLiteral("GetRoleName"), {});
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) return {};
    return reply.arguments().at(0).toString();
  }

private:
  QDBusMessage Call(const Element& element, const QString& interface, const QString& method,
                    const QList<QVariant>& arguments) const {
    QDBusMessage call = QDBusMessage::createMethodCall(element.service, element.path, interface, method);
    call.setArguments(arguments);
    return m_bus.call(call, QDBus::Block, 5000);
  }

  QDBusConnection m_bus;
};

QString AccessibilityBusAddress() {
  QDBusMessage call = QDBusMessage::createMethodCall(QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
                                                     QStringLiteral("org.a11y.Bus"), QStringLiteral("GetAddress"));
  const QDBusMessage reply = QDBusConnection::sessionBus().call(call, QDBus::Block, 5000);
  if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) return {};
  return reply.arguments().at(0).toString();
}

void Print(const AccessibilityBus& bus, const Element& element, int depth, QTextStream& out) {
  out << QString(depth * 2, u' ') << bus.Role(element) << ": " << bus.Name(element) << '\n';
  for (const Element& child : bus.Children(element)) Print(bus, child, depth + 1, out);
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  if (argc != 2) {
    QTextStream(stderr) << "usage: accessible_text <exact window name> | --start-bus\n";
    return 2;
  }
  const QString wanted = QString::fromLocal8Bit(argv[1]);
  const QString address = AccessibilityBusAddress();
  AccessibilityBus bus(address);
  if (address.isEmpty() || !bus.Connected()) {
    QTextStream(stderr) << "accessible_text: no accessibility bus\n";
    return 2;
  }
  if (wanted == QStringLiteral("--start-bus")) {
    QTextStream(stdout) << address << '\n';
    return 0;
  }
  // The registry's desktop holds the programs, and each program its windows.
  const Element desktop{QStringLiteral("org.a11y.atspi.Registry"), QStringLiteral("/org/a11y/atspi/accessible/root")};
  QTextStream out(stdout);
  for (const Element& program : bus.Children(desktop)) {
    for (const Element& window : bus.Children(program)) {
      if (bus.Name(window) != wanted) continue;
      Print(bus, window, 0, out);
      return 0;
    }
  }
  return 1;
}
