// SPDX-License-Identifier: MIT
#include "calculator_window.h"

#include <QApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <vector>

#include "calculator_icon.xpm"
#include "centring.h"
#include "control_table.h"
#include "engine/messages.h"
#include "frame_extents.h"
#include "keymap.h"

namespace {

QRect toPixels(const Twips& t) {
    return {t.left / TwipsPerPixel, t.top / TwipsPerPixel, t.width / TwipsPerPixel, t.height / TwipsPerPixel};
}

QFont fontOf(const FontSpec& spec) {
    QFont font = QApplication::font();
    // One family each, never a list: for a font with a second family Qt
    // builds the whole fontconfig fallback list (FcFontSort) as soon as it
    // loads the font, which cost about a millisecond of start-up over the
    // window's faces. Where a family is missing, fontconfig's own substitution
    // finds its stand-in (Liberation Sans and Arial are aliases there).
    switch (spec.face) {
    case Face::Arial: font.setFamily(QStringLiteral("Liberation Sans")); break;
    case Face::ComicSans: font.setFamily(QStringLiteral("Comic Neue")); break;
    case Face::System: break;
    }
    font.setPixelSize(spec.pixelSize);
    font.setWeight(spec.bold ? QFont::Bold : QFont::Normal);
    font.setItalic(false);
    font.setUnderline(false);
    font.setStrikeOut(false);
    return font;
}

QString fromUtf8(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

}  // namespace

CalculatorWindow::CalculatorWindow(char separator, QWidget* parent)
    : QWidget(parent), calculator_(*this, separator) {
    setObjectName(QStringLiteral("Calculator"));
    setWindowTitle(QStringLiteral("Вычислитель"));
    setWindowIcon(calculatorIcon());
    // Minimise and close, no maximise: the window has one size only.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFixedSize(toPixels(ClientArea).size());
    setFont(fontOf(WindowFont));

    QPalette menuColoured = palette();
    menuColoured.setColor(QPalette::Window, QApplication::palette("QMenu").color(QPalette::Window));
    setPalette(menuColoured);
    setAutoFillBackground(true);

    buildControls();
    installEventFilter(this);
    button(Key::Equals)->setFocus(Qt::OtherFocusReason);
}

void CalculatorWindow::buildControls() {
    readout_ = new QLabel(QStringLiteral("0."), this);
    readout_->setObjectName(QString::fromLatin1(Readout.name));
    readout_->setGeometry(toPixels(Readout.place));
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
    // screen reader reads the label.
    readout_->setAccessibleDescription(fromUtf8(Readout.accessibleDescription));

    std::vector<const ControlSpec*> byTabIndex;
    for (const ControlSpec& spec : ControlTable) {
        auto* b = new QPushButton(fromUtf8(spec.caption), this);
        b->setObjectName(QString::fromLatin1(spec.name));
        b->setGeometry(toPixels(spec.place));
        b->setFont(fontOf(spec.font));
        b->setAccessibleName(fromUtf8(spec.accessibleName));
        b->setFocusPolicy(Qt::StrongFocus);
        // The range box is a toggle; its handler reads the new state, so it
        // runs after the toggle, which clicked() guarantees.
        b->setCheckable(spec.key == Key::Range);
        const Key key = spec.key;
        connect(b, &QPushButton::clicked, this, [this, key] { calculator_.press(key); });
        b->installEventFilter(this);
        buttons_[static_cast<int>(key)] = b;
        byTabIndex.push_back(&spec);
    }
    button(Key::Equals)->setDefault(true);

    std::ranges::sort(byTabIndex, {}, &ControlSpec::tabIndex);
    for (std::size_t i = 1; i < byTabIndex.size(); ++i)
        setTabOrder(button(byTabIndex[i - 1]->key), button(byTabIndex[i]->key));
}

std::string CalculatorWindow::readout() const { return readout_->text().toStdString(); }

void CalculatorWindow::setReadout(const std::string& text) { readout_->setText(QString::fromStdString(text)); }

std::string CalculatorWindow::caption(Key key) const { return button(key)->text().toStdString(); }

void CalculatorWindow::setQuantityCaption(Quantity quantity, const std::string& caption) {
    button(quantityKey(quantity))->setText(QString::fromStdString(caption));
}

bool CalculatorWindow::rangeChecked() const { return button(Key::Range)->isChecked(); }

void CalculatorWindow::showWarning(std::string_view text) {
    QMessageBox box(QMessageBox::Warning, fromUtf8(messages::Title), fromUtf8(text), QMessageBox::Ok, this);
    box.exec();
}

void CalculatorWindow::Form_KeyDown(const QKeyEvent& event) {
    if (auto key = mappedKey(event)) {
        QPushButton* b = button(*key);
        b->setFocus(Qt::OtherFocusReason);
        b->click();
    }
    button(Key::Equals)->setFocus(Qt::OtherFocusReason);
}

bool CalculatorWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || forwarding_) return QWidget::eventFilter(watched, event);
    return routeKeyPress(*static_cast<QKeyEvent*>(event));
}

bool CalculatorWindow::routeKeyPress(QKeyEvent& event) {
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        // The focused button, or the default button when the focus is on the
        // range box, which Enter must not toggle.
        auto* focused = qobject_cast<QPushButton*>(focusWidget());
        const bool isKey = focused && std::ranges::find(buttons_, focused) != buttons_.end();
        QPushButton* target = isKey && focused != button(Key::Range) ? focused : button(Key::Equals);
        target->click();
        event.accept();
        return true;
    }
    case Qt::Key_Escape:
        button(Key::CancelEntry)->click();
        event.accept();
        return true;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return false;  // the focus chain moves the focus
    default: break;
    }

    // A key of the table has done its work once it pressed its button: with
    // Num Lock off the keypad digits arrive as arrows, which "=" would take
    // as a move of the focus.
    const bool inTable = mappedKey(event).has_value();
    Form_KeyDown(event);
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
        Form_Load();
    }
}

void CalculatorWindow::Form_Load() {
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

QIcon calculatorIcon() { return QIcon(QPixmap(calculator_icon_xpm)); }
