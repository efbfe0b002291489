// SPDX-License-Identifier: MIT
#include "ui/calculator_window.h"

#include <QAccessibleWidget>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QIcon>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QStyleOption>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "quantities/quantity_table.h"
#include "texts/messages.h"
#include "texts/phrases.h"
#include "texts/words.h"
#include "ui/beside.h"
#include "ui/calculator_icon.xpm"
#include "ui/centring.h"
#include "ui/clipboard_keys.h"
#include "ui/control_look.h"
#include "ui/control_table.h"
#include "ui/frame_extents.h"
#include "ui/journal_window.h"
#include "ui/keymap.h"
#include "ui/stand_in_fonts.h"
#include "ui/warning_box.h"

namespace {

// The range box. Checked, it turns dark with light text, which no style's
// shade of grey says as plainly: all eight units change with it. The dark
// look is one palette, kept for the box's life and handed to the style at
// each paint. Set on the box at each toggle, a palette would be a new one to
// the style every time, and its pixmap cache would keep the box's pictures
// again for each. A palette, not a style sheet: a style sheet would cost
// every start the sheet machinery for one button.
class RangeBox : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void initStyleOption(QStyleOptionButton* option) const override {
        QPushButton::initStyleOption(option);
        if (isChecked()) option->palette = checkedLook();
    }
    void changeEvent(QEvent* event) override {
        if (event->type() == QEvent::PaletteChange) checkedLook_.reset();
        QPushButton::changeEvent(event);
    }

private:
    const QPalette& checkedLook() const {
        if (!checkedLook_) {
            QPalette look = palette();
            for (auto group : {QPalette::Active, QPalette::Inactive}) {
                look.setColor(group, QPalette::Button, QColor(0x1f, 0x5f, 0xa6));
                look.setColor(group, QPalette::ButtonText, Qt::white);
            }
            checkedLook_ = look;
        }
        return *checkedLook_;
    }
    mutable std::optional<QPalette> checkedLook_;
};

// Left to itself Qt presents a plain top-level widget as a client area; as a
// window, a screen reader announces it by its title when it is activated.
QAccessibleInterface* accessibleCalculatorWindow(const QString&, QObject* object) {
    if (auto* window = dynamic_cast<CalculatorWindow*>(object))
        return new QAccessibleWidget(window, QAccessible::Window);
    return nullptr;
}

QString fromUtf8(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

// Runs a function once, before the first key a widget is given.
class BeforeFirstKey : public QObject {
public:
    BeforeFirstKey(QWidget& widget, std::function<void()> run) : QObject(&widget), run_(std::move(run)) {
        widget.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress && run_) std::exchange(run_, {})();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> run_;
};

// Set only where it differs: a label told its own text again would announce
// it to a screen reader again.
template <typename Widget, typename Getter, typename Setter>
void setChanged(Widget& widget, Getter get, Setter set, const std::string& text) {
    const QString value = QString::fromStdString(text);
    if ((widget.*get)() != value) (widget.*set)(value);
}

}  // namespace

CalculatorWindow::CalculatorWindow(char separator, QWidget* parent)
    : QWidget(parent), calculator_(*this, separator), announcer_(*this), separator_(separator) {
    setObjectName(QStringLiteral("Calculator"));
    static const bool factoryInstalled = (QAccessible::installFactory(accessibleCalculatorWindow), true);
    Q_UNUSED(factoryInstalled);
    setWindowTitle(fromUtf8(ProgramName));
    setWindowIcon(calculatorIcon());
    // Minimise and close, no maximise: the window has one size only.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFixedSize(toRect(ClientArea).size());
#ifdef Q_OS_WIN
    useStandInFonts(QCoreApplication::applicationDirPath() + QStringLiteral("/fonts"));
#endif
    setFont(fontOf(WindowFont));

    QPalette menuColoured = palette();
    menuColoured.setColor(QPalette::Window, QApplication::palette("QMenu").color(QPalette::Window));
    setPalette(menuColoured);
    setAutoFillBackground(true);

    buildControls();
    retranslate();
    installEventFilter(this);
    button(Key::Equals)->setFocus(Qt::OtherFocusReason);
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* now) {
        if (!aside_) return;
        if (now != windowHandle()) focusLeft_ = true;
        cameBack();
    });
}

void CalculatorWindow::buildControls() {
    // The design text until start-up's reset draws the panel.
    readout_ = new ReadoutLabel(QStringLiteral("0."), this);
    warningNote_ = std::make_unique<WarningNote>(this);
    readout_->setObjectName(QString::fromLatin1(Readout.name));
    readout_->setGeometry(toRect(Readout.place));
    readout_->setFont(fontOf(Readout.font));
    readout_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    readout_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    readout_->setLineWidth(1);
    readout_->setFocusPolicy(Qt::NoFocus);
    QPalette white = readout_->palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::WindowText, Qt::black);
    readout_->setPalette(white);
    readout_->setAutoFillBackground(true);
    // A description, not a name: a name would stand in for the number when a
    // screen reader reads the label. With no name of its own the label tells
    // the screen reader of every new text as a change of its name.
    readout_->setAccessibleDescription(QString::fromStdString(calculator_.panel().readoutDescription));

    // Numbers go out and come in through the readout's context menu, as well
    // as by the clipboard's keys (routeKeyPress).
    auto* copy = phrased(new QAction(readout_), &Phrases::copy);
    copy->setObjectName(QStringLiteral("CopyReadout"));
    connect(copy, &QAction::triggered, this, [this] { copyReadout(); });
    readout_->addAction(copy);
    // The readout shows a result cut to its digits; the register has them all.
    copyWithUnit_ = phrased(new QAction(readout_), &Phrases::copyWithUnit);
    copyWithUnit_->setObjectName(QStringLiteral("CopyReadoutWithUnit"));
    copyWithUnit_->setEnabled(false);
    connect(copyWithUnit_, &QAction::triggered, this, [this] { copyToClipboard(calculator_.panel().readoutValue); });
    readout_->addAction(copyWithUnit_);
    auto* paste = phrased(new QAction(readout_), &Phrases::paste);
    paste->setObjectName(QStringLiteral("PasteReadout"));
    connect(paste, &QAction::triggered, this, [this] { pasteClipboard(); });
    readout_->addAction(paste);
    auto* journal = phrased(new QAction(readout_), &Phrases::openJournal);
    journal->setObjectName(QStringLiteral("OpenJournal"));
    // Shown beside the item; the readout never has the focus, so the key
    // itself is the key routing's (isJournalKey), by its place as well.
    journal->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
    journal->setShortcutContext(Qt::WidgetShortcut);
    connect(journal, &QAction::triggered, this, [this] { showJournal(); });
    readout_->addAction(journal);
    readout_->setContextMenuPolicy(Qt::ActionsContextMenu);
    readout_->installEventFilter(this);
    // The remembered choices come last in the menu.
    choices_ = new Choices(this);
    connect(choices_->stayOnTop(), &QAction::toggled, this, [this](bool on) { stayOnTop(on); });
    connect(choices_->english(), &QAction::toggled, this, [this] { useLanguage(choices_->language()); });
    readout_->addActions({choices_->english(), choices_->stayOnTop(), choices_->mainRowDigits()});
    // A choice closes its menu: its new state is said once the window is
    // back, in the language it may have just chosen.
    for (QAction* choice : {choices_->english(), choices_->stayOnTop(), choices_->mainRowDigits()})
        connect(choice, &QAction::triggered, this, [this, choice](bool on) {
            say(fromUtf8(checkChosen(choice->text().toStdString(), on, calculator_.language())), Told::News);
        });
    choices_->whenNotSaved([this](const QString& where) {
        // After the change's own handlers: in the language it may have just
        // chosen, and once its menu is closed.
        QTimer::singleShot(
            0, this, [this, where] { showWarning(choicesNotSavedText(where.toStdString(), calculator_.language())); });
    });

    std::vector<const ControlSpec*> byTabIndex;
    for (const ControlSpec& control : ControlTable) {
        const KeySpec& entry = specOf(control.key);
        const QString caption = fromUtf8(captionOf(control.key, false));
        auto* b = control.key == Key::Range ? new RangeBox(caption, this) : new QPushButton(caption, this);
        b->setObjectName(fromUtf8(entry.control));
        b->setGeometry(toRect(control.place));
        b->setFont(fontOf(control.font));
        b->setAccessibleName(QString::fromStdString(keySpokenName(control.key, false, separator_)));
        // A click leaves the focus where the keyboard put it, on "=" after
        // every mapped key: Enter after mouse entry must give the result, not
        // press the last key clicked once more.
        b->setFocusPolicy(Qt::TabFocus);
        // The range box is a toggle; its handler reads the new state, so it
        // runs after the toggle, which clicked() guarantees.
        b->setCheckable(control.key == Key::Range);
        const Key key = control.key;
        connect(b, &QPushButton::clicked, this, [this, key] {
            stopWaiting();
            calculator_.press(key);
        });
        b->installEventFilter(this);
        if (isQuantity(key)) addQuantityMenu(*b, quantityOf(key));
        buttons_[static_cast<int>(key)] = b;
        byTabIndex.push_back(&control);
    }
    button(Key::Equals)->setDefault(true);

    std::ranges::sort(byTabIndex, {}, &ControlSpec::tabIndex);
    for (std::size_t i = 1; i < byTabIndex.size(); ++i)
        setTabOrder(button(byTabIndex[i - 1]->key), button(byTabIndex[i]->key));
}

// What a quantity key's menu does beyond the key itself: the way to change
// one value of a solved group, to forget one, and to copy the register
// whole.
void CalculatorWindow::addQuantityMenu(QPushButton& key, Quantity quantity) {
    const QString letter = fromUtf8(letterOf(quantity));
    auto* set = phrased(new QAction(&key), &Phrases::setFromReadout);
    set->setObjectName(letter + QStringLiteral("SetFromReadout"));
    connect(set, &QAction::triggered, this,
            [this, quantity] { calculator_.act(quantity, Calculator::KeyAction::SetFromReadout); });
    auto* forget = phrased(new QAction(&key), &Phrases::forget);
    forget->setObjectName(letter + QStringLiteral("Forget"));
    connect(forget, &QAction::triggered, this,
            [this, quantity] { calculator_.act(quantity, Calculator::KeyAction::Forget); });
    auto* copy = phrased(new QAction(&key), &Phrases::copyValue);
    copy->setObjectName(letter + QStringLiteral("CopyValue"));
    connect(copy, &QAction::triggered, this, [this, quantity] { copyToClipboard(calculator_.valueText(quantity)); });
    key.addActions({set, forget, copy});
    key.setContextMenuPolicy(Qt::ActionsContextMenu);
    // Nothing to forget or copy until the register is known.
    forget->setEnabled(false);
    copy->setEnabled(false);
    valueActions_[indexOf(quantity)] = {forget, copy};
}

// Only what changed is set: a label told its own text again would announce
// it to a screen reader again, and the announcement belongs to the press that
// changed the number. The controls themselves tell what they show.
void CalculatorWindow::draw(const Panel& panel) {
    setChanged(*readout_, &QLabel::text, &QLabel::setText, panel.readout);
    for (int i = 0; i < QuantityCount; ++i) {
        QPushButton* b = button(quantityKey(static_cast<Quantity>(i)));
        setChanged(*b, &QPushButton::text, &QPushButton::setText, panel.captions[i]);
        // The unit changes with the range: the name says the one on the key now.
        setChanged(*b, &QWidget::accessibleName, &QWidget::setAccessibleName, panel.spokenNames[i]);
        for (QAction* action : valueActions_[i])
            if (action->isEnabled() != panel.known[i]) action->setEnabled(panel.known[i]);
        // What a quantity key holds, for the eye and, in words for speech, for
        // a screen reader, which says it when the key takes the focus.
        setChanged(*b, &QWidget::toolTip, &QWidget::setToolTip, panel.keyNotes[i]);
        setChanged(*b, &QWidget::accessibleDescription, &QWidget::setAccessibleDescription, panel.keyNotesSpoken[i]);
    }
    setChanged(*readout_, &QWidget::toolTip, &QWidget::setToolTip, panel.readoutTip);
    setChanged(*readout_, &QWidget::accessibleDescription, &QWidget::setAccessibleDescription,
               panel.readoutDescription);
    setChanged(*button(Key::Equals), &QWidget::accessibleDescription, &QWidget::setAccessibleDescription,
               panel.spokenState);
    if (copyWithUnit_->isEnabled() == panel.readoutValue.empty())
        copyWithUnit_->setEnabled(!panel.readoutValue.empty());
    button(Key::Range)->setChecked(panel.rangeChecked);
    readout_->setWarningMark(panel.warns ? fromUtf8(phrasesOf(calculator_.language()).warningMark) : QString());
    warningNote_->setText(fromUtf8(panel.warning));
    placeWarningNote();
}

QRect CalculatorWindow::readoutOnScreen() const { return {readout_->mapToGlobal(QPoint(0, 0)), readout_->size()}; }

void CalculatorWindow::placeWarningNote() {
    if (!warningNote_) return;
    // Always on top, the note would stand over another program's window.
    const bool elsewhere = wasActive_ && !isActiveWindow() && QApplication::activeWindow() == nullptr;
    warningNote_->place(readoutOnScreen(), isVisible() && !isMinimized() && !elsewhere);
}

void CalculatorWindow::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    if (warningNote_) warningNote_->hide();
}

void CalculatorWindow::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    placeWarningNote();
}

void CalculatorWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange || event->type() == QEvent::ActivationChange) {
        if (event->type() == QEvent::ActivationChange && isActiveWindow()) wasActive_ = true;
        placeWarningNote();
    }
}

QAction* CalculatorWindow::phrased(QAction* action, std::string_view Phrases::*words) {
    phrased_.push_back({action, words});
    return action;
}

void CalculatorWindow::useLanguage(Language language) {
    calculator_.setLanguage(language);
    retranslate();
}

// The words the panel does not carry: the menus, the keys other than the
// quantity keys, the choices and the journal. The panel's own come with the
// calculator's next drawing.
void CalculatorWindow::retranslate() {
    const Language language = calculator_.language();
    const Phrases& p = phrasesOf(language);
    for (const auto& [action, words] : phrased_)
        action->setText(fromUtf8(p.*words));
    for (const ControlSpec& control : ControlTable) {
        if (isQuantity(control.key)) continue;
        QPushButton* b = button(control.key);
        b->setText(fromUtf8(captionOf(control.key, false, language)));
        b->setAccessibleName(QString::fromStdString(keySpokenName(control.key, false, separator_, language)));
    }
    choices_->retranslate(language);
    qtWords_.use(language);
    if (journal_) journal_->retranslate();
}

void CalculatorWindow::taped(std::string_view, bool oldestDropped) {
    if (journal_) journal_->added(oldestDropped);
}

void CalculatorWindow::showJournal() {
    if (!journal_) {
        // A window of the calculator's own, above it and ended with it: open,
        // it does not keep the program running once the calculator closes.
        journal_ = new JournalWindow(calculator_, this);
        placeBeside(*journal_);
    }
    journal_->show();
    journal_->raise();
    journal_->activateWindow();
}

void CalculatorWindow::openMenu(QWidget& control) {
    auto* key = qobject_cast<QPushButton*>(&control);
    const bool ownMenu = key && !key->actions().isEmpty();
    QWidget& target = ownMenu ? control : *readout_;
    showMenu(target, target.mapToGlobal(QPoint(target.width() / 2, target.height())), OpenedBy::Keyboard);
}

void CalculatorWindow::showMenu(QWidget& control, QPoint at, OpenedBy openedBy) {
    QMenu menu(this);
    menu.addActions(control.actions());
    // Qt 6.4 on Wayland draws each frame of a popup into a fresh buffer with
    // only the rows that changed: after the first move of the selection,
    // the other rows (an item that is off, the gaps) turned blank. Painted
    // whole at every move, the menu stays whole.
    QObject::connect(&menu, &QMenu::hovered, &menu, [&menu] { menu.update(); });
    // Qt tells a screen reader that a menu item is checkable and checked,
    // but the AT-SPI bridge of Qt 6.4 gives it the role of a plain item, and
    // Orca says no state: the state is said after the item's name.
    QObject::connect(&menu, &QMenu::hovered, &menu, [this, &menu](QAction* item) {
        if (!item->isCheckable()) return;
        QTimer::singleShot(0, &menu, [this, item] {
            announcer_.announce(fromUtf8(checkState(item->isChecked(), calculator_.language())));
        });
    });
    // A menu opened with nothing chosen says nothing to a screen reader
    // until an arrow moves into it. Opened by a key, it starts on its first
    // item, as a menu bar's menu does, and says whose menu it is: the menu
    // and that item are said at once. Orca would say the menu's name itself
    // as the item takes the focus, but takes a popup of Qt 6.4 for an object
    // gone (Qt counts no popup among the program's windows) and skips it.
    if (openedBy == OpenedBy::Keyboard) {
        const QString whose = control.accessibleName().isEmpty() ? fromUtf8(phrasesOf(calculator_.language()).readout)
                                                                 : control.accessibleName();
        const auto chooseFirst = [this, &menu, whose] {
            if (menu.activeAction()) return;
            const auto actions = menu.actions();
            const auto first = std::ranges::find_if(
                actions, [](const QAction* a) { return a->isEnabled() && a->isVisible() && !a->isSeparator(); });
            if (first == actions.end()) return;
            announcer_.announce(fromUtf8(menuOpened(whose.toStdString(), calculator_.language())));
            menu.setActiveAction(*first);
        };
        // Chosen once the menu has the focus. As the window loses it to the
        // menu, Qt 6.4 tells the screen reader that the window was
        // activated (it reads the window's state, which a popup of its own
        // leaves active); told after the item, Orca would leave the item for
        // the window and say the window's title. Where a menu never takes
        // the focus, the item is chosen a moment after the menu opens; and
        // before a key the menu gets sooner, so that Down always goes to
        // the second item.
        QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged, &menu, [&menu, chooseFirst](QWindow* now) {
            if (now && now == menu.windowHandle()) QTimer::singleShot(0, &menu, chooseFirst);
        });
        constexpr int WithoutFocusMs = 300;
        QTimer::singleShot(WithoutFocusMs, &menu, chooseFirst);
        new BeforeFirstKey(menu, chooseFirst);
    }
    stepAside();
    menu.exec(at);
    // The closed menu gives the focus back to the control it was opened
    // from once its window is gone, after this returns; opened by a key,
    // the focus then goes to "=", as after any key.
    if (openedBy == OpenedBy::Keyboard)
        QTimer::singleShot(0, this, [this] { button(Key::Equals)->setFocus(Qt::OtherFocusReason); });
    stepBack();
}

void CalculatorWindow::announce(std::string_view text, Told told, AnnouncementKind kind) {
    say(fromUtf8(text), told, kind);
}

void CalculatorWindow::say(const QString& text, Told told, AnnouncementKind kind) {
    if (aside_)
        held_.push_back({text, told, kind});
    else
        announcer_.announce(text, kind);
}

void CalculatorWindow::stepAside() {
    if (!aside_) {
        aside_ = true;
        focusLeft_ = false;
        held_.clear();
    }
    ++inFront_;
}

void CalculatorWindow::stepBack() {
    --inFront_;
    cameBack();
}

// A menu gives the focus back as it closes, and a box may have it back
// before it returns, before the press it came from has said what it did:
// the window is back once the menu or box is done with, the window has the
// focus, and the press has ended.
void CalculatorWindow::cameBack() {
    if (!aside_ || resolving_ || inFront_ > 0 || QGuiApplication::focusWindow() != windowHandle() ||
        QApplication::activePopupWidget() || QApplication::activeModalWidget())
        return;
    resolving_ = true;
    // After the events of the focus coming back, which the screen reader
    // answers by reading the focused control: what waited is said after it.
    QTimer::singleShot(0, this, [this] {
        resolving_ = false;
        // Another box of the same press came up meanwhile.
        if (!aside_ || inFront_ > 0) return;
        sayHeld(focusLeft_ && focusWidget() == button(Key::Equals));
    });
}

// A press that starts while the window still waits: what the press before
// it held back is settled now, by the same rule where the focus is back,
// all of it said where a platform never gives the focus back (Wine without
// a window manager), and the new press speaks for itself. Otherwise its
// words would wait with the old ones, and be dropped with them.
void CalculatorWindow::stopWaiting() {
    if (!aside_ || inFront_ > 0) return;
    sayHeld(resolving_ && focusLeft_ && focusWidget() == button(Key::Equals));
}

// Says what waited, but for the state where the screen reader reads it
// anyway, on "=" after the focus came back.
void CalculatorWindow::sayHeld(bool stateRead) {
    aside_ = false;
    for (const auto& [text, told, kind] : std::exchange(held_, {}))
        if (told == Told::News || !stateRead) announcer_.announce(text, kind);
}

void CalculatorWindow::showWarning(std::string_view text) {
    const Language language = calculator_.language();
    QMessageBox box(QMessageBox::Warning, fromUtf8(phrasesOf(language).title), fromUtf8(text), QMessageBox::Ok, this);
    nameWarningButton(box, language);
    if (pressedByKey_) pressedByKey_->setFocus(Qt::OtherFocusReason);
    placeBelowTopRow(box);
    stepAside();
    box.exec();
    stepBack();
}

// Centred on the window, a box would cover the readout it warns about (a
// lone "-" that is no number): it opens below the window's top row instead.
// Where the screen ends first, it moves up only as far as it must.
void CalculatorWindow::placeBelowTopRow(QWidget& box) {
    box.adjustSize();
    const QRect client(mapToGlobal(QPoint(0, 0)), size());
    const QMargins frame(geometry().left() - frameGeometry().left(), geometry().top() - frameGeometry().top(),
                         frameGeometry().right() - geometry().right(), frameGeometry().bottom() - geometry().bottom());
    const QSize outer = box.size().grownBy(frame);
    const int topRowBottom = toRect(Readout.place).bottom() + 1;
    QPoint corner(client.center().x() - outer.width() / 2, client.top() + topRowBottom + frame.top() / 2);
    if (const QScreen* s = screen()) {
        const QRect area = s->availableGeometry();
        corner.setX(std::clamp(corner.x(), area.left(), std::max(area.left(), area.right() + 1 - outer.width())));
        corner.setY(std::clamp(corner.y(), area.top(), std::max(area.top(), area.bottom() + 1 - outer.height())));
    }
    box.move(corner);
}

// The journal opens beside the calculator, where both can be read at
// once (besideFrame). Its own frame is not known before it is shown: the
// calculator's stands in for it.
void CalculatorWindow::placeBeside(QWidget& other) const {
    const QRect frame = frameGeometry();
    const QMargins border(geometry().left() - frame.left(), geometry().top() - frame.top(),
                          frame.right() - geometry().right(), frame.bottom() - geometry().bottom());
    const QRect screenArea = screen() ? screen()->availableGeometry() : QRect();
    if (screenArea.isEmpty()) {
        other.move(frame.right() + 1, frame.top());
        return;
    }
    constexpr int Gap = 8;
    const QRect outer = besideFrame(screenArea, frame, other.size().grownBy(border), Gap);
    other.resize(outer.size().shrunkBy(border));
    other.move(outer.topLeft());
}

void CalculatorWindow::copyReadout() const {
    const QString readout = QString::fromStdString(calculator_.panel().readout);
    QGuiApplication::clipboard()->setText(readoutForClipboard(readout, separator_));
}

void CalculatorWindow::copyToClipboard(const std::string& text) const {
    if (!text.empty()) QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

void CalculatorWindow::pasteClipboard() {
    stopWaiting();
    calculator_.paste(QGuiApplication::clipboard()->text().toStdString());
}

std::optional<Key> CalculatorWindow::keyOf(const QKeyEvent& event) const {
    if (auto key = mappedKey(event)) return key;
    return choices_->mainRowDigitsOn() ? mainRowKey(event) : std::nullopt;
}

// setWindowFlags() would hide a shown window and map it anew, where the
// window manager then puts it and with the focus gone: the flags change on
// the window as it is instead. Before the first show only the widget's flags
// are set, and the window is made with them.
void CalculatorWindow::stayOnTop(bool on) {
    Qt::WindowFlags flags = windowFlags();
    flags.setFlag(Qt::WindowStaysOnTopHint, on);
    overrideWindowFlags(flags);
    if (QWindow* handle = windowHandle()) handle->setFlags(flags);
}

void CalculatorWindow::pressMappedKey(const QKeyEvent& event) {
    if (auto key = keyOf(event); key && !isShortcutChord(event)) {
        // The key's button takes the focus only if a box comes up, behind it
        // (showWarning): moved there and back for every key, the focus would
        // send a screen reader four events a key, and Orca, flooded, drops
        // the announcements among them.
        pressedByKey_ = button(*key);
        pressedByKey_->click();
        pressedByKey_ = nullptr;
    }
    button(Key::Equals)->setFocus(Qt::OtherFocusReason);
}

bool CalculatorWindow::eventFilter(QObject* watched, QEvent* event) {
    // The window opens every menu itself (showMenu). Some platforms turn the
    // Menu key into a menu request before the key itself arrives (X11, at
    // the mouse pointer), others do not, and none does for Shift+F10: the key
    // routing opens every menu the keyboard asks for, once, at the control.
    if (event->type() == QEvent::ContextMenu) {
        const auto& request = *static_cast<QContextMenuEvent*>(event);
        auto* control = qobject_cast<QWidget*>(watched);
        if (request.reason() != QContextMenuEvent::Keyboard && control && !control->actions().isEmpty())
            showMenu(*control, request.globalPos(), OpenedBy::Mouse);
        return true;
    }
    if (event->type() != QEvent::KeyPress || forwarding_) return QWidget::eventFilter(watched, event);
    return routeKeyPress(*static_cast<QKeyEvent*>(event));
}

QPushButton* CalculatorWindow::focusedControl() const {
    auto* focused = qobject_cast<QPushButton*>(focusWidget());
    return focused && std::ranges::find(buttons_, focused) != buttons_.end() ? focused : nullptr;
}

bool CalculatorWindow::routeKeyPress(QKeyEvent& event) {
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        // The focused button, or the default button when the focus is on the
        // range box, which Enter must not toggle.
        QPushButton* focused = focusedControl();
        QPushButton* target = focused && focused != button(Key::Range) ? focused : button(Key::Equals);
        target->click();
        event.accept();
        return true;
    }
    case Qt::Key_Space:
        // Space works the control the user moved the focus to, the range box
        // too, which has no key of its own; held down, it works it once. A
        // button left to itself would click on the release, by which time
        // the focus is on "=".
        if (QPushButton* focused = focusedControl(); focused && !event.isAutoRepeat()) focused->click();
        button(Key::Equals)->setFocus(Qt::OtherFocusReason);
        event.accept();
        return true;
    case Qt::Key_Escape:
        button(Key::CancelEntry)->click();
        event.accept();
        return true;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return false;  // the focus chain moves the focus
    // A modifier or a lock alone is no key: Shift on its way to Shift+Tab
    // must leave the focus where Tab put it, and a screen reader's own
    // modifier (Caps Lock, Insert) where the user is listening.
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
    case Qt::Key_ScrollLock: return false;
    default: break;
    }

    // The Menu key and Shift+F10 open the menu of the control the user moved
    // the focus to; the focus then goes back to "=", as after any key.
    if (isMenuKey(event)) {
        QWidget* focused = focusedControl();
        openMenu(focused ? *focused : *button(Key::Equals));
        event.accept();
        return true;
    }
    if (isJournalKey(event)) {
        showJournal();
        event.accept();
        return true;
    }

    if (auto clip = clipboardKey(event)) {
        if (*clip == ClipboardKey::Copy)
            copyReadout();
        else
            pasteClipboard();
        event.accept();
        return true;
    }

    // A key of the table has done its work once it pressed its button: with
    // Num Lock off the keypad digits arrive as arrows, which "=" would take
    // as a move of the focus.
    const bool inTable = keyOf(event).has_value();
    // While the main keyboard's keys type nothing, the first of its digits
    // in a run says how to make them type.
    if (const auto key = inTable ? std::nullopt : mainRowKey(event);
        key && isDigit(*key) && choices_->firstMainRowDigit())
        calculator_.tellMainRowDigitsOff();
    pressMappedKey(event);
    // Any other key then goes on to the control that has the focus now, which
    // is "=", not the one it was sent to. The event is consumed here and handed
    // over once, so a control that ignores it does not send it back up to the
    // window's key preview a second time.
    if (QWidget* now = focusWidget(); now && !inTable) {
        forwarding_ = true;
        QCoreApplication::sendEvent(now, &event);
        forwarding_ = false;
    }
    event.accept();
    return true;
}

void CalculatorWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!loaded_) {
        loaded_ = true;
        placeAndLoad();
    }
}

void CalculatorWindow::placeAndLoad() {
    centreOnScreen();
    calculator_.load();
}

void CalculatorWindow::centreOnScreen() {
    const QRect screenArea = screen()->geometry();
    if (QWindow* handle = windowHandle()) {
        if (auto frame = requestFrameExtents(*handle)) {
            // The window exists but Qt does not know its frame yet, so it
            // would take a frame position for the client's: place the client
            // area itself, inside the frame the manager has announced.
            const qreal ratio = handle->devicePixelRatio();
            const QMarginsF margins = QMarginsF(*frame) / ratio;
            const QSizeF outer = QSizeF(size()).grownBy(margins);
            const QPoint corner = centredTopLeft(screenArea, outer);
            setGeometry(QRect(corner + QPoint(qRound(margins.left()), qRound(margins.top())), size()));
            return;
        }
    }
    move(centredTopLeft(screenArea, frameGeometry().size()));
}

char decimalSeparator(const QLocale& locale) {
    const QString point = locale.decimalPoint();
    if (point.size() == 1 && point.at(0).unicode() > 0x20 && point.at(0).unicode() < 0x7f)
        return static_cast<char>(point.at(0).unicode());
    return '.';
}

QIcon calculatorIcon() {
    QIcon icon{QPixmap(calculator_icon_xpm)};
    // The window manager is handed every size and picks the one it draws;
    // at a scale factor of 2 the title bar's icon is the 64 px one.
    for (int size : {48, 64}) {
        // Read as the PNGs they are: left to guess the format, Qt loads every
        // image format plugin (GIF, ICO, JPEG) at start-up to ask each one.
        QImageReader reader(QStringLiteral(":/icons/%1x%1/" VYCH_APP_ID ".png").arg(size), "png");
        reader.setAutoDetectImageFormat(false);
        icon.addPixmap(QPixmap::fromImage(reader.read()));
    }
    return icon;
}

QString readoutForClipboard(const QString& readout, char separator) {
    if (readout.size() > 1 && readout.endsWith(QLatin1Char(separator))) return readout.chopped(1);
    return readout;
}
