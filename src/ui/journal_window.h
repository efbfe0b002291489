// SPDX-License-Identifier: MIT
#pragma once

#include <QAbstractListModel>
#include <QWidget>

class Calculator;
class QAction;
struct Phrases;
class QListView;
class QPushButton;

// The calculator's tape as a list a screen reader reads line by line: the
// model shows the calculator's own lines and keeps no copy of them.
class TapeModel : public QAbstractListModel {
public:
    explicit TapeModel(const Calculator& calculator, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    // The calculator added a line, and dropped its oldest one to make room.
    // The model is told after the fact: the rows it reports are brought in
    // line with the tape as it stands now.
    void added(bool oldestDropped);
    void cleared();

private:
    const Calculator& calculator_;
    int rows_ = 0;
};

// "Журнал": every result of the run, a line each, to read again, copy or
// save. Closing it only hides it: the lines stay with the calculator.
class JournalWindow : public QWidget {
public:
    explicit JournalWindow(Calculator& calculator, QWidget* parent = nullptr);

    // The calculator put a line on the tape.
    void added(bool oldestDropped);

    // Writes the lines to a UTF-8 text file; a file that cannot be written
    // is said in a warning box, and false returned.
    bool saveTo(const QString& path);

    QListView* list() const { return list_; }
    QPushButton* saveButton() const { return save_; }
    QPushButton* clearButton() const { return clear_; }

    // The selected lines, or the current one, as the clipboard gets them.
    QString selectedText() const;
    // Its words again, in the calculator's language.
    void retranslate();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void askAndClear();
    void askAndSave();
    const Phrases& words() const;
    void copySelected() const;
    void showNewest();

    Calculator& calculator_;
    TapeModel model_;
    QListView* list_ = nullptr;
    QPushButton* save_ = nullptr;
    QPushButton* clear_ = nullptr;
    QAction* copy_ = nullptr;
};
