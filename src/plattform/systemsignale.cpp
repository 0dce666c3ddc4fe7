/*
 * Carries SIGTERM and SIGHUP from the handler to the event loop through a Unix socket pair: the
 * handler writes one byte to one end, a notifier on the other end fires, and the slot reads the
 * byte and emits beendenVerlangt.
 */
#include "plattform/systemsignale.h"

#include <QSocketNotifier>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Written by the handler, read on the program's thread.
int g_paar[2] = {-1, -1};

void handler(int) {
    const char zeichen = 1;
    [[maybe_unused]] const ssize_t geschrieben = ::write(g_paar[0], &zeichen, 1);
}

void handlerSetzen(void (*funktion)(int)) {
    struct sigaction aktion {};
    aktion.sa_handler = funktion;
    sigemptyset(&aktion.sa_mask);
    aktion.sa_flags = SA_RESTART;
    for (const int signal : {SIGTERM, SIGHUP})
        ::sigaction(signal, &aktion, nullptr);
}

} // namespace

Systemsignale::Systemsignale(QObject* eltern) : QObject(eltern) {
    // If the pair cannot be made, no handler is set and m_melder stays null, so the destructor
    // skips its cleanup.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, g_paar) != 0)
        return;
    m_melder = new QSocketNotifier(g_paar[1], QSocketNotifier::Read, this);
    connect(m_melder, &QSocketNotifier::activated, this, [this] {
        char zeichen = 0;
        [[maybe_unused]] const ssize_t gelesen = ::read(g_paar[1], &zeichen, 1);
        Q_EMIT beendenVerlangt();
    });
    handlerSetzen(handler);
}

Systemsignale::~Systemsignale() {
    if (!m_melder)
        return;
    // Default handling returns before the sockets close, so the handler is out of use before its
    // descriptor goes.
    handlerSetzen(SIG_DFL);
    delete m_melder;
    ::close(g_paar[0]);
    ::close(g_paar[1]);
    g_paar[0] = g_paar[1] = -1;
}
