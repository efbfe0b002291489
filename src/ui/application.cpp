// SPDX-License-Identifier: MIT
#include "ui/application.h"

#ifndef Q_OS_WIN
#include "ui/key_relay.h"
#endif

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
#ifndef Q_OS_WIN
    keyRelay_ = std::make_unique<KeyRelay>();
#endif
}

// Defaulted here, where KeyRelay is a complete type, so the unique_ptr can delete it.
Application::~Application() = default;

bool Application::notify(QObject* receiver, QEvent* event) {
#ifndef Q_OS_WIN
    // The relay sees each event before normal delivery; an event it takes counts as handled and
    // never reaches Qt's own dispatch.
    if (keyRelay_->take(receiver, event)) return true;
#endif
    return QApplication::notify(receiver, event);
}
