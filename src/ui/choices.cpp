// SPDX-License-Identifier: MIT
#include "ui/choices.h"

#include "texts/phrases.h"
#include "texts/words.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QVariant>
#include <utility>

namespace {

const QString StayOnTopKey = QStringLiteral("StayOnTop");
const QString MainRowDigitsKey = QStringLiteral("MainRowDigits");
const QString EnglishKey = QStringLiteral("English");

QString fromUtf8(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

QAction* checkItem(const QString& text, const QString& name, QObject* parent) {
    auto* action = new QAction(text, parent);
    action->setObjectName(name);
    action->setCheckable(true);
    return action;
}

// QSettings writes a bool as "true" in the file and in the registry; a hand
// may have written 1. Anything else, junk included, is off: toBool() would
// take any text but "false" and "0" for on.
bool isOn(const QVariant& value) {
    const QString text = value.toString().trimmed();
    return text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 || text == QLatin1String("1");
}

}  // namespace

Choices::Choices(QObject* parent)
    : QObject(parent),
      stayOnTop_(checkItem({}, StayOnTopKey, this)),
      mainRowDigits_(checkItem({}, MainRowDigitsKey, this)),
      // Named in both languages, so that a user who reads only one finds it.
      english_(checkItem(fromUtf8(EnglishItem), EnglishKey, this)) {
    connect(stayOnTop_, &QAction::toggled, this, [this](bool on) { remember(StayOnTopKey, on); });
    connect(mainRowDigits_, &QAction::toggled, this, [this](bool on) { remember(MainRowDigitsKey, on); });
    connect(english_, &QAction::toggled, this, [this](bool on) { remember(EnglishKey, on); });
    retranslate(Language::Russian);
}

void Choices::retranslate(Language language) {
    const Phrases& p = phrasesOf(language);
    stayOnTop_->setText(fromUtf8(p.stayOnTop));
    mainRowDigits_->setText(fromUtf8(p.mainRowDigitsItem));
}

Language Choices::language() const { return english_->isChecked() ? Language::English : Language::Russian; }

void Choices::useForThisRun(Language language) {
    forThisRun_ = true;
    english_->setChecked(language == Language::English);
    forThisRun_ = false;
}

Choices::~Choices() = default;

bool Choices::mainRowDigitsOn() const { return mainRowDigits_->isChecked(); }

void Choices::keepIn(std::unique_ptr<QSettings> settings) {
    settings_.reset();
    openLater_ = {};
    // Read before they are kept: setting the items writes nothing back.
    stayOnTop_->setChecked(isOn(settings->value(StayOnTopKey)));
    mainRowDigits_->setChecked(isOn(settings->value(MainRowDigitsKey)));
    english_->setChecked(isOn(settings->value(EnglishKey)));
    settings_ = std::move(settings);
}

void Choices::keepForTheProgram() {
    const QString dir = QCoreApplication::applicationDirPath();
#ifdef Q_OS_WIN
    // The registry has no file to look for.
    const bool stored = true;
#else
    const bool stored =
        QFileInfo::exists(dir + QStringLiteral("/portable"))
            ? QFileInfo::exists(dir + QStringLiteral("/vychislitel.ini"))
            : QFileInfo::exists(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                                QStringLiteral("/vychislitel/vychislitel.conf"));
#endif
    if (stored)
        keepIn(choiceSettings(dir));
    else
        openLater_ = [dir] { return choiceSettings(dir); };
}

bool Choices::firstMainRowDigit() { return !std::exchange(mainRowDigitTold_, true); }

// Written at once: the program ends by its window's close box, and a choice
// must hold for the next run whatever ends this one.
void Choices::remember(const QString& key, bool on) {
    if (forThisRun_) return;
    if (!settings_ && openLater_) settings_ = std::exchange(openLater_, {})();
    if (!settings_) return;
    settings_->setValue(key, on);
    settings_->sync();
    // A file that cannot be written (a folder in its place, a read-only
    // file or folder) is said once: every later change would fail alike.
    if (settings_->status() == QSettings::AccessError && !std::exchange(notSavedTold_, true) && tellNotSaved_)
        tellNotSaved_(settings_->fileName());
}

std::unique_ptr<QSettings> choiceSettings(const QString& programDir) {
    if (QFileInfo::exists(programDir + QStringLiteral("/portable")))
        return std::make_unique<QSettings>(programDir + QStringLiteral("/vychislitel.ini"), QSettings::IniFormat);
    auto settings = std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                                QStringLiteral("vychislitel"), QStringLiteral("vychislitel"));
    // Only the program's own file or key: no organisation-wide or
    // system-wide defaults are looked for.
    settings->setFallbacksEnabled(false);
    return settings;
}
