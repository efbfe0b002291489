// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QSettings>
#include <QString>
#include <functional>
#include <memory>

#include "texts/language.h"

class QAction;

// The three choices of the readout's menu, the only things the program
// remembers between runs: "Поверх других окон", "Цифры основной клавиатуры"
// and English in place of Russian, check items that start off. Until keepIn() is called nothing is
// read or written: the window tests, which make their own windows, never see
// a user's choices and never change them.
class Choices : public QObject {
public:
    explicit Choices(QObject* parent);
    ~Choices() override;
    Choices(const Choices&) = delete;
    Choices& operator=(const Choices&) = delete;

    QAction* stayOnTop() const { return stayOnTop_; }
    QAction* mainRowDigits() const { return mainRowDigits_; }
    bool mainRowDigitsOn() const;
    QAction* english() const { return english_; }
    Language language() const;
    // The language the command line asked for: the item shows it, and
    // nothing is written, so the next run has the remembered one again.
    void useForThisRun(Language language);
    // The items' words in the window's language.
    void retranslate(Language language);

    // Sets the items to what `settings` remembers (their handlers run, as for
    // a click) and writes every later change there at once. A setting that is
    // missing, unreadable or junk reads as off.
    void keepIn(std::unique_ptr<QSettings> settings);
    const QSettings* settings() const { return settings_.get(); }
    // The running program's choices, kept where choiceSettings() says for
    // the folder the program was started from. Read
    // at start only where there is something to read: with no file of them
    // yet, the settings are opened by the first change, and a start pays
    // nothing for them.
    void keepForTheProgram();

    // Called the first time in a run that a change cannot be written, with
    // where it was to go; the choice itself holds for the run all the same.
    void whenNotSaved(std::function<void(const QString& where)> tell) { tellNotSaved_ = std::move(tell); }

    // True once in a run: the first main-row digit typed while those keys
    // type nothing tells the user how to turn them on; the rest stay quiet.
    bool firstMainRowDigit();

private:
    void remember(const QString& key, bool on);

    QAction* stayOnTop_;
    QAction* mainRowDigits_;
    QAction* english_;
    bool forThisRun_ = false;
    std::unique_ptr<QSettings> settings_;
    std::function<std::unique_ptr<QSettings>()> openLater_;
    bool mainRowDigitTold_ = false;
    std::function<void(const QString&)> tellNotSaved_;
    bool notSavedTold_ = false;
};

// Where the choices are kept: in vychislitel.ini in `programDir` when a file
// named "portable" is there (the portable zip ships one); otherwise the
// user's settings, ~/.config/vychislitel/vychislitel.conf on Linux (under
// $XDG_CONFIG_HOME when set) and HKCU\Software\vychislitel\vychislitel on
// Windows.
std::unique_ptr<QSettings> choiceSettings(const QString& programDir);
