// SPDX-License-Identifier: MIT
#pragma once

#include <QApplication>
#include <memory>

class KeyRelay;

// The program's application object: where a screen reader runs, every key
// goes past it first (see KeyRelay).
class Application : public QApplication {
public:
    Application(int& argc, char** argv);
    ~Application() override;

    bool notify(QObject* receiver, QEvent* event) override;

#ifndef Q_OS_WIN
private:
    std::unique_ptr<KeyRelay> keyRelay_;
#endif
};
