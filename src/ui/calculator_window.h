// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "calculator/calculator.h"
#include "calculator/calculator_view.h"
#include "texts/phrases.h"
#include "ui/announcer.h"
#include "ui/choices.h"
#include "ui/qt_words.h"
#include "ui/readout_label.h"
#include "ui/warning_note.h"

class JournalWindow;
class QAction;
class QIcon;
class QKeyEvent;
class QLabel;
class QLocale;
class QPushButton;

// The one window: the controls of the control table and the keyboard routing,
// and nothing else. Every button press goes to the calculator, which holds all
// the state; the window draws the calculator's panel and keeps no copy of it.
class CalculatorWindow : public QWidget, public CalculatorView {
public:
    explicit CalculatorWindow(char separator, QWidget* parent = nullptr);

    void draw(const Panel& panel) override;
    void showWarning(std::string_view text) override;
    void announce(std::string_view text, Told told, AnnouncementKind kind) override;
    void taped(std::string_view line, bool oldestDropped) override;

    // "Журнал": opened on first use, then shown again as it was left.
    void showJournal();
    JournalWindow* journal() const { return journal_; }
    // The context menu of a control, as the Menu key opens it: a quantity
    // key's own, and the readout's for any other control.
    void openMenu(QWidget& control);

    // Key preview: every key-down but Enter, Escape, Tab and Space comes here
    // before the focused control. A mapped key presses its button to the
    // end, box included; then, mapped or not, the focus goes to "=".
    void pressMappedKey(const QKeyEvent& event);

    QPushButton* button(Key key) const { return buttons_[static_cast<int>(key)]; }
    ReadoutLabel* readoutLabel() const { return readout_; }
    // The warning beside the readout, for the window's tests.
    const WarningNote* warningNote() const { return warningNote_.get(); }
    const Calculator& calculator() const { return calculator_; }
    // The choices of the readout's menu; main.cpp tells them where they are kept.
    Choices& choices() const { return *choices_; }
    Calculator& calculator() { return calculator_; }
    // Every word of the window, its menus and the journal in `language`
    // from now on: what the English choice and the command line ask for.
    void useLanguage(Language language);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void buildControls();
    // Runs once, when the window is first shown but before it is mapped:
    // centres it and starts the calculator.
    void placeAndLoad();
    void centreOnScreen();
    bool routeKeyPress(QKeyEvent& event);
    // The key or the range box that has the focus, if any.
    QPushButton* focusedControl() const;
    void placeBelowTopRow(QWidget& box);
    void placeBeside(QWidget& other) const;
    // A control's menu, of the actions it carries, at a point of the screen;
    // opened by a key, it starts on its first item.
    enum class OpenedBy { Mouse, Keyboard };
    void showMenu(QWidget& control, QPoint at, OpenedBy openedBy);
    // A menu or box of the window comes up in front of it (stepAside), is
    // done with (stepBack), and the window has the focus back (cameBack).
    // In between, what the window would say waits: back on "=", a screen
    // reader reads its description, the readout's state, and a state said
    // as well would be heard twice. News, which the state does not hold, is
    // said after it.
    void stepAside();
    void stepBack();
    void cameBack();
    void say(const QString& text, Told told, AnnouncementKind kind = AnnouncementKind::Result);
    void stopWaiting();
    void sayHeld(bool stateRead);
    void copyReadout() const;
    void copyToClipboard(const std::string& text) const;
    // The key a key event presses: the key table's, then, while the choice is
    // on, the main keyboard's digits and marks.
    std::optional<Key> keyOf(const QKeyEvent& event) const;
    void stayOnTop(bool on);
    void pasteClipboard();
    void addQuantityMenu(QPushButton& key, Quantity quantity);
    // An action whose text is the given words of the window's language.
    QAction* phrased(QAction* action, std::string_view Phrases::*words);
    void retranslate();

    Calculator calculator_;
    Announcer announcer_;
    std::array<QPushButton*, KeyCount> buttons_{};
    ReadoutLabel* readout_ = nullptr;
    std::unique_ptr<WarningNote> warningNote_;
    // Shows the warning beside the readout while the window can be seen and
    // no other program's window is in front, or hides it.
    void placeWarningNote();
    bool wasActive_ = false;
    QRect readoutOnScreen() const;
    Choices* choices_ = nullptr;
    char separator_;
    bool loaded_ = false;
    bool forwarding_ = false;
    // The button a mapped key is pressing, while it is.
    QPushButton* pressedByKey_ = nullptr;
    // The menu items that have nothing to do while a value is unknown.
    QAction* copyWithUnit_ = nullptr;
    std::array<std::array<QAction*, 2>, QuantityCount> valueActions_{};
    JournalWindow* journal_ = nullptr;
    bool aside_ = false;
    int inFront_ = 0;
    bool resolving_ = false;
    // The focus went to another window while a menu or box was in front.
    bool focusLeft_ = false;
    struct Held {
        QString text;
        Told told;
        AnnouncementKind kind;
    };
    std::vector<Held> held_;
    std::vector<std::pair<QAction*, std::string_view Phrases::*>> phrased_;
    QtWords qtWords_;
};

// The user's decimal separator when it is one plain character, else a point.
char decimalSeparator(const QLocale& locale);

// The calculator drawn for the title bar and the task bar: the 32 px XPM,
// with larger renderings for scaled screens.
QIcon calculatorIcon();

// What "Копировать" puts on the clipboard: the readout's number without the
// trailing separator of an entry ("12." is 12, "-0." is -0).
QString readoutForClipboard(const QString& readout, char separator);
