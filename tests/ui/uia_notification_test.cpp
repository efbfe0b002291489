// SPDX-License-Identifier: MIT
// What NVDA and Narrator are handed of each press: the text the press tells
// a screen reader, raised as a UI Automation notification of the window.
// The window runs on Windows' own platform under Wine, with a stand-in for
// uiautomationcore.dll (uia_recorder.cpp) in the system's place that keeps
// what it is given. Where the function is missing, as from Wine's own DLL,
// the window works as before and raises nothing.
#include <windows.h>

#include <QCoreApplication>
#include <QDir>
#include <QStringList>
#include <QTest>

#include "ui/uia_notifier.h"
#include "uia_recorder.h"
#include "window_fixture.h"

namespace {

// NotificationKind and NotificationProcessing, as the Windows SDK has them.
constexpr int ActionCompleted = 2;
constexpr int OtherKind = 4;
constexpr int ImportantMostRecent = 1;
constexpr int AllOfThem = 2;

QString besideTheTest(const char* file) {
    return QDir::toNativeSeparators(QCoreApplication::applicationDirPath() + u'/' + QLatin1String(file));
}

UiaRecord* recordOf(const QString& dllPath) {
    HMODULE dll = LoadLibraryW(reinterpret_cast<const wchar_t*>(dllPath.utf16()));
    if (!dll) return nullptr;
    const auto of = reinterpret_cast<UiaRecordOf>(reinterpret_cast<QFunctionPointer>(GetProcAddress(dll, "uiaRecord")));
    return of ? of() : nullptr;
}

}  // namespace

class UiaNotificationTest : public QObject, private WindowFixture {
    Q_OBJECT

    static QString u8s(const char* utf8) { return QString::fromUtf8(utf8); }

    const QString recorder = besideTheTest("uia_recorder.dll");
    const QString recorderWithoutRaise = besideTheTest("uia_recorder_without_raise.dll");
    UiaRecord* record = nullptr;
    UiaRecord* recordWithoutRaise = nullptr;

    // A window whose announcer looks in the given DLL, empty for the
    // system's.
    [[nodiscard]] bool showWindowLookingIn(const QString& dll) {
        UiaNotifier::lookInForTests(dll);
        watchBoxes();
        return showWindow(',', Shown::Exposed);
    }
    HWND hwnd() const { return reinterpret_cast<HWND>(window->winId()); }

    QStringList textsRaised() const {
        QStringList texts;
        for (const auto& n : record->raised)
            texts << QString::fromStdWString(n.text);
        return texts;
    }

private slots:
    void initTestCase() {
        record = recordOf(recorder);
        recordWithoutRaise = recordOf(recorderWithoutRaise);
        QVERIFY2(record && recordWithoutRaise, "the stand-ins for uiautomationcore.dll are not beside the test");
    }

    void cleanup() {
        const auto left = closeWindow();
        QVERIFY2(left.isEmpty(), "a message box came up that the test did not expect");
        UiaNotifier::lookInForTests({});
        *record = {};
        *recordWithoutRaise = {};
    }

    // Each press hands what it says to the function, once, as a result
    // that the next one may cut short, on the provider of the window's own
    // HWND, which it releases.
    void each_press_raises_what_it_says() {
        QVERIFY(showWindowLookingIn(recorder));
        clickScript("7 5 + 3 =");
        QCOMPARE(textsRaised(), (QStringList{"7", "75", u8s("ожидает 75 плюс"), "3", "78"}));
        for (const auto& n : record->raised) {
            QCOMPARE(n.window, hwnd());
            QCOMPARE(n.kind, ActionCompleted);
            QCOMPARE(n.processing, ImportantMostRecent);
            QCOMPARE(QString::fromStdWString(n.activity), QStringLiteral(VYCH_APP_ID ".result"));
        }
        QCOMPARE(record->providersAsked, std::vector<HWND>(5, hwnd()));
        QCOMPARE(record->providersHeld, 0);
    }

    // A press whose readout shows the warning mark is raised to be said
    // whole; the press after it is a result again.
    void a_warning_is_said_whole_data() {
        QTest::addColumn<QString>("script");
        QTest::addColumn<int>("boxCount");
        QTest::addColumn<QString>("said");
        QTest::addColumn<bool>("warns");
        QTest::newRow("formulas refuse") << "- 1 2 Ux 2 2 0 0 Rx Ix" << 0
                                         << u8s("I 2 целых 2 десятых килоампера, с индикатора, R и U разных знаков, "
                                                "формулы их не берут")
                                         << true;
        QTest::newRow("typed number not taken")
            << "4 . 7 Lx 7 . 1 Fx Cx 1 1 0 Cx" << 0
            << u8s("C 106 целых 9 десятых пикофарада, из L и F. набранное 110 не принято, группа уже решена. Сброс "
                   "всего, C или Delete. Задать только C, пункт Задать из индикатора в меню клавиши")
            << true;
        QTest::newRow("the press after") << "1 / 0 = 5" << 1 << "5" << false;
    }
    void a_warning_is_said_whole() {
        QFETCH(QString, script);
        QFETCH(int, boxCount);
        QFETCH(QString, said);
        QFETCH(bool, warns);
        QVERIFY(showWindowLookingIn(recorder));
        clickScript(script);
        QCOMPARE(boxes->take().size(), boxCount);
        QVERIFY(!record->raised.empty());
        const RecordedNotification& last = record->raised.back();
        QCOMPARE(QString::fromStdWString(last.text), said);
        QCOMPARE(last.processing, warns ? AllOfThem : ImportantMostRecent);
        QCOMPARE(last.kind, warns ? OtherKind : ActionCompleted);
        QCOMPARE(QString::fromStdWString(last.activity),
                 warns ? QStringLiteral(VYCH_APP_ID ".warning") : QStringLiteral(VYCH_APP_ID ".result"));
        QCOMPARE(last.window, hwnd());
        QCOMPARE(record->providersHeld, 0);
    }

    // A main-keyboard digit that types nothing says so, as a warning.
    void a_main_row_digit_warns() {
        QVERIFY(showWindowLookingIn(recorder));
        QTest::keyClick(key("="), Qt::Key_7);
        QCOMPARE(textsRaised(), QStringList{u8s("цифры основной клавиатуры не набирают; включите «Цифры основной "
                                                "клавиатуры» в меню индикатора: правая кнопка мыши или клавиша Menu")});
        QCOMPARE(record->raised.back().processing, AllOfThem);
    }

    // No provider for the window, as when it is going away: nothing is
    // raised, and the keys work.
    void a_refused_provider_raises_nothing() {
        QVERIFY(showWindowLookingIn(recorder));
        record->refuseProviders = true;
        QCOMPARE(readoutsAfter("7 5"), (QStringList{"7,", "75,"}));
        QCOMPARE(record->providersAsked.size(), 2u);
        QVERIFY(record->raised.empty());
    }

    // Without the function the window works as before: the keys, their box,
    // and nothing handed anywhere.
    void without_the_function_the_window_works_data() {
        QTest::addColumn<QString>("dll");
        QTest::newRow("no such DLL") << besideTheTest("no_such_uia.dll");
        QTest::newRow("a DLL without it") << recorderWithoutRaise;
        QTest::newRow("the system's") << QString();
    }
    void without_the_function_the_window_works() {
        QFETCH(QString, dll);
        if (dll.isEmpty()) {
            HMODULE system = LoadLibraryExW(L"uiautomationcore.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
            const bool has = system && GetProcAddress(system, "UiaRaiseNotificationEvent");
            if (system) FreeLibrary(system);
            if (has) QSKIP("this system's uiautomationcore.dll raises notifications");
        }
        QVERIFY(showWindowLookingIn(dll));
        clickScript("7 5 + 3 =");
        QCOMPARE(readout(), QStringLiteral("78"));
        clickScript("C 1 / 0 =");
        QCOMPARE(boxes->take().size(), 1);
        QCOMPARE(readout(), QStringLiteral("1,"));
        clickScript("2");
        QCOMPARE(readout(), QStringLiteral("2,"));
        // Without the function the window asks for no provider either.
        QVERIFY(recordWithoutRaise->providersAsked.empty());
        QVERIFY(record->raised.empty());
        QVERIFY(record->providersAsked.empty());
    }
};

QTEST_MAIN(UiaNotificationTest)
#include "uia_notification_test.moc"
