// What a screen reader gets from the window, through Qt's accessibility interface.
#include "test_support.h"

#include <QAccessible>
#include <QLineEdit>

using namespace rechenmaschine;
using namespace rechenmaschine::test;

namespace {

// Event types that merke has received, in order of arrival. textEventsOnlyOfTextsPass clears it
// right before it sends events, so anything recorded earlier is dropped.
QList<QAccessible::Event> weitergegeben;

// Only each event's type is kept, so the test compares a plain sequence of types rather than the
// event objects, which are gone once their scope ends.
void merke(QAccessibleEvent* e) {
    weitergegeben << e->type();
}

QString zugang(QObject* o, QAccessible::Text t) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(o);
    return a != nullptr ? a->text(t) : QStringLiteral("<none>");
}

} // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT
private slots:
    // Before any window: the window's filter of accessibility events passes on to this one.
    void initTestCase() { QAccessible::installUpdateHandler(merke); }

    // A field and a label offer no text, so their caret and text events would only draw
    // warnings; a field a student types into keeps them.
    void textEventsOnlyOfTextsPass() {
        N1 w;
        QLineEdit eingabe;
        // Installing a null handler returns the handler that was in place before. That handler is
        // the window's filter, installed over merke, and the next line puts it straight back so
        // the test can call it directly.
        const QAccessible::UpdateHandler filter = QAccessible::installUpdateHandler(nullptr);
        QAccessible::installUpdateHandler(filter);
        // If the returned handler were merke itself, no window filter would sit in between and the
        // test would prove nothing.
        QVERIFY(filter != merke);
        weitergegeben.clear();
        // N(1) is a digit field with no text interface, so its caret event is one the filter
        // should drop. The value change from the same field should pass.
        QAccessibleTextCursorEvent caret(w.N(1), 1);
        QAccessibleValueChangeEvent wert(w.N(1), 3);
        QAccessibleTextInsertEvent beschriftung(w.label("Label6"), 0, QStringLiteral("1"));
        QAccessibleTextCursorEvent getippt(&eingabe, 0);
        for (QAccessibleEvent* e :
             {static_cast<QAccessibleEvent*>(&caret), static_cast<QAccessibleEvent*>(&wert),
              static_cast<QAccessibleEvent*>(&beschriftung),
              static_cast<QAccessibleEvent*>(&getippt)}) {
            // The events go straight to the filter rather than through updateAccessibility, so
            // only the filter decides what reaches merke.
            filter(e);
        }
        // Of the four events, only the digit field's value change and the plain line edit's caret
        // move get through, in the order sent. The caret event from N(1) and the label's text
        // insert are dropped.
        QCOMPARE(weitergegeben, (QList<QAccessible::Event>{QAccessible::ValueChanged,
                                                           QAccessible::TextCaretMoved}));
    }

    // Each row gives a unit letter and a name pattern whose %1 is filled with the place, from 1 to
    // 6.
    void fieldsNameTheirUnitAndPlace_data() {
        QTest::addColumn<char>("einheit");
        QTest::addColumn<QString>("name");
        QTest::newRow("N") << 'N' << "Multiplikationswerk, Stelle %1";
        QTest::newRow("A") << 'A' << "Additionswerk, Stelle %1";
        QTest::newRow("S") << 'S' << "Speicher, Stelle %1";
    }
    void fieldsNameTheirUnitAndPlace() {
        QFETCH(char, einheit);
        QFETCH(QString, name);
        N1 w;
        for (int i = 1; i <= 6; ++i) {
            Ziffernfeld* f = einheit == 'N' ? w.N(i) : einheit == 'A' ? w.A(i) : w.S(i);
            QCOMPARE(zugang(f, QAccessible::Name), name.arg(i));
            // A window that has just been built shows 0 in every field.
            QCOMPARE(zugang(f, QAccessible::Value), QString("0"));
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(f);
            QCOMPARE(a->role(), QAccessible::SpinBox);
            // The field presents itself as a spin box with a value but with no text and no
            // editable text, the same split that textEventsOnlyOfTextsPass relies on.
            QVERIFY(a->textInterface() == nullptr && a->editableTextInterface() == nullptr);
            QAccessibleValueInterface* wert = a->valueInterface();
            QVERIFY(wert != nullptr);
            // The range a screen reader reads out with the digit.
            QCOMPARE(wert->minimumValue().toInt(), 0);
            QCOMPARE(wert->maximumValue().toInt(), 9);
            QCOMPARE(wert->minimumStepSize().toInt(), 1);
            wert->setCurrentValue(5); // a client may read the digit, never set it
            // Setting 5 through the value interface changes neither the value reported nor the
            // text the field shows.
            QCOMPARE(wert->currentValue().toInt(), 0);
            QCOMPARE(f->text(), QString("0"));
        }
    }

    void panelsTellWhatIsPrintedAndTheSelectedRow() {
        N1 vorStart;
        // Before the window is started, a rod panel's description is "leer".
        QCOMPARE(zugang(vorStart.Nep(1), QAccessible::Description), QString("leer"));

        auto w = gestartetesFenster();
        QVERIFY(w);
        // Two Tabs move the focus from N(1) to N(3), seven Rights set it to 7, and Down selects
        // row 6.
        tippe(Qt::Key_Tab);
        tippe(Qt::Key_Tab);
        for (int k = 0; k < 7; ++k) {
            tippe(Qt::Key_Right);
        }
        tippe(Qt::Key_Down);
        // Rod 3 at 7 lists 7·1 to 7·9 as two-digit cells, and the selected row 6 gives 7·6 = 42.
        QCOMPARE(zugang(w->Nep(3), QAccessible::Name), QString("Stab 3, Reihe 6: 42"));
        QCOMPARE(zugang(w->Nep(3), QAccessible::Description),
                 QString::fromUtf8("Zellen 07 14 21 28 35 42 49 56 63. Ausgewählte Reihe 6: 42."));
        QCOMPARE(zugang(w->Nep(1), QAccessible::Description),
                 QString::fromUtf8("Zellen 00 00 00 00 00 00 00 00 00. Ausgewählte Reihe 6: 00."));
        QCOMPARE(zugang(w->Mult(), QAccessible::Name), QString("Multiplikatoren, Reihe 6"));
        QCOMPARE(zugang(w->Mult(), QAccessible::Description),
                 QString::fromUtf8("Multiplikatoren 1 2 3 4 5 6 7 8 9. Ausgewählte Reihe 6."));
        // The multiplier panel is static text, so it offers no role a client could act on.
        QCOMPARE(QAccessible::queryAccessibleInterface(w->Mult())->role(), QAccessible::StaticText);
    }

    void keysAreAnnouncedInGerman() {
        auto w = gestartetesFenster();
        QVERIFY(w);
        // One Tab reaches N(2) and two Rights set it to 2. The announcer stays empty because the
        // field's own value reports the change.
        tippe(Qt::Key_Tab);
        tippe(Qt::Key_Right);
        tippe(Qt::Key_Right);
        QCOMPARE(w->ansager().text(), QString()); // the field's own value says it
        tippe(Qt::Key_Down);
        // Row 6 read across the six rods: N(2) at 2 gives 2·6 = 12, and the rods left at 0 give
        // 00.
        QCOMPARE(w->ansager().text(), QString("Reihe 6: 00 12 00 00 00 00"));
        // ansager() returns a const reference, but queryAccessibleInterface takes a non-const
        // QObject pointer.
        QAccessibleInterface* ansage =
            QAccessible::queryAccessibleInterface(const_cast<Ansager*>(&w->ansager()));
        QCOMPARE(ansage->role(), QAccessible::Notification);
        QCOMPARE(ansage->text(QAccessible::Name), w->ansager().text());
        tippe(Qt::Key_C);
        QCOMPARE(w->ansager().text(), QString("Multiplikationswerk auf null"));
        // A(1) takes 1, then A(2) takes 1: Orca 43 (beside Qt 6.4) would not say the second, so
        // the window does; Orca 48 (beside Qt 6.8) says it itself.
        for (int k = 0; k < 5; ++k) {
            // Five more Tabs move from N(2) through N(6) to A(1). Right sets A(1) to 1, and the
            // announcer still holds the reset text.
            tippe(Qt::Key_Tab);
        }
        tippe(Qt::Key_Right);
        QCOMPARE(w->ansager().text(), QString("Multiplikationswerk auf null"));
        tippe(Qt::Key_Tab);
        tippe(Qt::Key_Right);
        QCOMPARE(w->ansager().text(), QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
                                          ? QString("1")
                                          : QString("Multiplikationswerk auf null"));
    }

    // Beside Qt 6.4 a digit that repeats the last one changed is said by the window, but never
    // in place of a carry or a reset, and a key that changes no digit says nothing.
    void aRepeatedDigitIsSaidOnlyAlone_data() {
        // h stands for Home. Column qt64 holds what the announcer emits on Qt below 6.8, and qt68
        // what it emits from 6.8 on.
        QTest::addColumn<QString>("tasten"); // > Tab, < Shift+Tab, r Right, l Left, c C, x x
        QTest::addColumn<QStringList>("qt64");
        QTest::addColumn<QStringList>("qt68");
        // Six Tabs reach A(1) and Right sets it to 1. Then Tab to A(2) and Right sets that to 1 as
        // well, repeating the last digit changed.
        QTest::newRow("repeat in another field")
            << ">>>>>>r>r" << QStringList{"1"} << QStringList{};
        // x and Home change no digit, so they add nothing after the repeated 1.
        QTest::newRow("keys that change nothing")
            << ">>>>>>r>rxxhh" << QStringList{"1"} << QStringList{};
        // Eleven Tabs reach A(6), and nine Rights take it to 9. Tab to S(1), Right then Left takes
        // it to 1 and back to 0. Shift+Tab returns to A(6), where Right rolls it to 0 and carries,
        // giving 000010. The carry is said, not the 0 repeated from S(1).
        QTest::newRow("a carry, not the repeated 0")
            << ">>>>>>>>>>>rrrrrrrrr>rl<r" << QStringList{"Additionswerk 000010"}
            << QStringList{"Additionswerk 000010"};
        // At A(1), two Rights give 2. Tab to A(2), where Right then Left ends at 0. Back in A(1),
        // C clears the unit, so A(1) also becomes 0. Only the reset is said.
        QTest::newRow("a reset, not the repeated 0")
            << ">>>>>>rr>rl<c" << QStringList{"Additionswerk auf null"}
            << QStringList{"Additionswerk auf null"};
    }
    void aRepeatedDigitIsSaidOnlyAlone() {
        QFETCH(QString, tasten);
        QFETCH(QStringList, qt64);
        QFETCH(QStringList, qt68);
        auto w = gestartetesFenster();
        QVERIFY(w);
        QStringList angesagt;
        // Every text the announcer emits is collected in order, so both a missing announcement and
        // an extra one fail the comparison.
        QObject::connect(&w->ansager(), &Ansager::gesagt,
                         [&](const QString& text) { angesagt << text; });
        const QMap<QChar, std::pair<int, Qt::KeyboardModifiers>> taste{
            {'>', {Qt::Key_Tab, Qt::NoModifier}},   {'<', {Qt::Key_Backtab, Qt::ShiftModifier}},
            {'r', {Qt::Key_Right, Qt::NoModifier}}, {'l', {Qt::Key_Left, Qt::NoModifier}},
            {'c', {Qt::Key_C, Qt::NoModifier}},     {'x', {Qt::Key_X, Qt::NoModifier}},
            {'h', {Qt::Key_Home, Qt::NoModifier}}};
        for (QChar t : tasten) {
            tippe(taste[t].first, taste[t].second);
        }
        // The expected list is chosen by the Qt version the test was built against.
        QCOMPARE(angesagt, QT_VERSION < QT_VERSION_CHECK(6, 8, 0) ? qt64 : qt68);
    }

    void headingsAndNotesReadAsTheyStand() {
        N1 w;
        QCOMPARE(zugang(w.label("Label4"), QAccessible::Name), QString("Multiplikationswerk"));
        QCOMPARE(zugang(w.label("Label3"), QAccessible::Name),
                 QString::fromUtf8("Merkhilfe bzw. Speicher für Zwischenergebnisse"));
        QVERIFY(zugang(w.label("Label6"), QAccessible::Name).endsWith("Nullstellung mit \"c\""));
        QCOMPARE(zugang(&w, QAccessible::Name),
                 QString("Tesmar Zovadiduze Varbinger Rechenmaschine von 1623"));
    }
};

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
