// SPDX-License-Identifier: MIT
#include "ui/journal_window.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QKeySequence>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QSaveFile>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "calculator/calculator.h"
#include "texts/phrases.h"
#include "texts/spoken.h"
#include "ui/save_path.h"
#include "ui/warning_box.h"

namespace {

QString fromUtf8(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

// QListView tells a screen reader of every new current line, and of every
// change of the selection, as if the focus had moved there, whether the
// list has the focus or not. The journal moves to its newest line at every
// result: hidden or behind the calculator, it would take the screen
// reader's focus away from the key the user is on, and read its line
// before the result. This list tells only while it has the focus.
class JournalList : public QListView {
public:
    using QListView::QListView;

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override {
        if (hasFocus())
            QListView::currentChanged(current, previous);
        else
            QAbstractItemView::currentChanged(current, previous);
    }
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override {
        if (hasFocus())
            QListView::selectionChanged(selected, deselected);
        else
            QAbstractItemView::selectionChanged(selected, deselected);
    }
};

}  // namespace

TapeModel::TapeModel(const Calculator& calculator, QObject* parent)
    : QAbstractListModel(parent), calculator_(calculator), rows_(int(calculator.tape().size())) {}

int TapeModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_; }

QVariant TapeModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rows_ || index.row() >= int(calculator_.tape().size())) return {};
    const std::string& line = calculator_.tape()[std::size_t(index.row())];
    // A screen reader reads the line with its numbers in words: a speech
    // server would split "12,5" at its mark.
    if (role == Qt::AccessibleTextRole)
        return fromUtf8(spokenLine(line, calculator_.separator(), calculator_.language()));
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole) return {};
    return fromUtf8(line);
}

void TapeModel::added(bool oldestDropped) {
    if (oldestDropped && rows_ > 0) {
        beginRemoveRows({}, 0, 0);
        --rows_;
        endRemoveRows();
    }
    const int size = int(calculator_.tape().size());
    if (size > rows_) {
        beginInsertRows({}, rows_, size - 1);
        rows_ = size;
        endInsertRows();
    }
}

void TapeModel::cleared() {
    beginResetModel();
    rows_ = int(calculator_.tape().size());
    endResetModel();
}

JournalWindow::JournalWindow(Calculator& calculator, QWidget* parent)
    : QWidget(parent, Qt::Window), calculator_(calculator), model_(calculator, this) {
    setObjectName(QStringLiteral("Journal"));

    list_ = new JournalList(this);
    list_->setObjectName(QStringLiteral("JournalLines"));
    list_->setModel(&model_);
    list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A line wider than the window goes on in the next row rather than end
    // in "…" before its result; rows then differ in height, and are laid
    // out again as the window's width changes.
    list_->setWordWrap(true);
    list_->setTextElideMode(Qt::ElideNone);
    list_->setResizeMode(QListView::Adjust);
    list_->installEventFilter(this);

    copy_ = new QAction(list_);
    QAction* copy = copy_;
    copy->setObjectName(QStringLiteral("CopyLines"));
    copy->setShortcut(QKeySequence::Copy);
    copy->setShortcutContext(Qt::WidgetShortcut);
    connect(copy, &QAction::triggered, this, [this] { copySelected(); });
    list_->addAction(copy);
    list_->setContextMenuPolicy(Qt::ActionsContextMenu);

    save_ = new QPushButton(this);
    save_->setObjectName(QStringLiteral("SaveJournal"));
    connect(save_, &QPushButton::clicked, this, [this] { askAndSave(); });
    clear_ = new QPushButton(this);
    clear_->setObjectName(QStringLiteral("ClearJournal"));
    connect(clear_, &QPushButton::clicked, this, [this] { askAndClear(); });

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(save_);
    buttons->addWidget(clear_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list_);
    layout->addLayout(buttons);
    resize(440, 320);
    showNewest();
    retranslate();
}

void JournalWindow::added(bool oldestDropped) {
    model_.added(oldestDropped);
    showNewest();
}

// The newest line is the current one: the one a screen reader is on when the
// window opens, and the one the arrow keys start from.
void JournalWindow::showNewest() {
    const int rows = model_.rowCount();
    if (rows == 0) return;
    const QModelIndex newest = model_.index(rows - 1);
    list_->setCurrentIndex(newest);
    list_->scrollTo(newest);
}

QString JournalWindow::selectedText() const {
    QModelIndexList rows = list_->selectionModel()->selectedRows();
    if (rows.isEmpty() && list_->currentIndex().isValid()) rows << list_->currentIndex();
    std::ranges::sort(rows, {}, &QModelIndex::row);
    QStringList lines;
    for (const QModelIndex& row : rows)
        lines << row.data().toString();
    return lines.join(QLatin1Char('\n'));
}

void JournalWindow::copySelected() const {
    const QString text = selectedText();
    if (!text.isEmpty()) QGuiApplication::clipboard()->setText(text);
}

void JournalWindow::askAndSave() {
    const QString path =
        askSavePath(*this, fromUtf8(words().saveTitle), fromUtf8(words().saveName), calculator_.language());
    if (!path.isEmpty()) saveTo(path);
}

// A question, rather than an undo until the next line: a box says at once,
// to the eye and to a screen reader, what is about to go, and Escape or
// Enter on the button that has the focus, "Отмена", keeps every line.
void JournalWindow::askAndClear() {
    if (calculator_.tape().empty()) return;
    QMessageBox box(QMessageBox::Question, fromUtf8(words().journal), fromUtf8(words().clearAsked),
                    QMessageBox::Yes | QMessageBox::Cancel, this);
    box.button(QMessageBox::Yes)->setText(fromUtf8(words().clear));
    box.button(QMessageBox::Cancel)->setText(fromUtf8(words().cancel));
    box.setDefaultButton(QMessageBox::Cancel);
    box.setEscapeButton(QMessageBox::Cancel);
    if (box.exec() != QMessageBox::Yes) return;
    calculator_.clearTape();
    model_.cleared();
}

bool JournalWindow::saveTo(const QString& path) {
    const std::string text = calculator_.tape().text();
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(text.data(), qint64(text.size())) == qint64(text.size()) &&
        file.commit())
        return true;
    QMessageBox box(QMessageBox::Warning, fromUtf8(words().title),
                    fromUtf8(words().journalNotSaved) + file.errorString(), QMessageBox::Ok, this);
    nameWarningButton(box, calculator_.language());
    box.exec();
    return false;
}

// A list that takes the focus tells a screen reader only that it is a list
// and how long: the line the user is on is told once the current line
// changes while the list has the focus. Set again, it is read.
bool JournalWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == list_ && event->type() == QEvent::FocusIn)
        QTimer::singleShot(0, this, [this] {
            const QModelIndex current = list_->currentIndex();
            if (!current.isValid() || !list_->hasFocus()) return;
            list_->selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
            list_->selectionModel()->setCurrentIndex(current, QItemSelectionModel::NoUpdate);
        });
    return QWidget::eventFilter(watched, event);
}

void JournalWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

const Phrases& JournalWindow::words() const { return phrasesOf(calculator_.language()); }

void JournalWindow::retranslate() {
    // The title names the list too: a name of its own, the same word, would
    // be said again after the window's as the list takes the focus.
    setWindowTitle(fromUtf8(words().journal));
    copy_->setText(fromUtf8(words().copy));
    save_->setText(fromUtf8(words().save));
    clear_->setText(fromUtf8(words().clear));
}
