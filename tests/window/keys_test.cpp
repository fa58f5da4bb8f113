// Real key events through the window: their translation, focus movement and the key rules of
// the three units.
#include "test_support.h"

#include "machine/key_codes.h"
#include "window/key_translation.h"

using namespace rechenmaschine;
using namespace rechenmaschine::test;

class KeysTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        w_ = gestartetesFenster();
        QVERIFY(w_);
    }
    void cleanup() { w_.reset(); }

    // The Windows virtual-key codes as Windows numbers them, written here on purpose rather than
    // taken from the machine's names: an independent check of both.
    void translation_data() {
        // Maps a Qt key to the Windows code expected from windowsTastencode, where 0 means no
        // code.
        QTest::addColumn<int>("qtKey");
        QTest::addColumn<int>("code");
        QTest::newRow("Left") << int(Qt::Key_Left) << 37;
        QTest::newRow("Up") << int(Qt::Key_Up) << 38;
        QTest::newRow("Right") << int(Qt::Key_Right) << 39;
        QTest::newRow("Down") << int(Qt::Key_Down) << 40;
        QTest::newRow("C") << int(Qt::Key_C) << 67;
        // %, &, ' and ( have the Qt codes 37 to 40, the same numbers as the Windows arrow codes.
        // These rows check that those keys get 0 instead of passing through as arrows.
        QTest::newRow("%") << int(Qt::Key_Percent) << 0;
        QTest::newRow("&") << int(Qt::Key_Ampersand) << 0;
        QTest::newRow("'") << int(Qt::Key_Apostrophe) << 0;
        QTest::newRow("(") << int(Qt::Key_ParenLeft) << 0;
        QTest::newRow("c-cedilla") << int(Qt::Key_Ccedilla) << 0;
        QTest::newRow("Enter") << int(Qt::Key_Return) << 13;
        QTest::newRow("5") << int(Qt::Key_5) << 53;
        QTest::newRow("B") << int(Qt::Key_B) << 66;
        QTest::newRow("D") << int(Qt::Key_D) << 68;
        QTest::newRow("F1") << int(Qt::Key_F1) << 112;
        QTest::newRow("Delete") << int(Qt::Key_Delete) << 46;
    }

    void shiftState() {
        const auto status = [](Qt::KeyboardModifiers m) {
            return int(umschaltstatus(QKeyEvent(QEvent::KeyPress, Qt::Key_Left, m)));
        };
        // Shift, Ctrl and Alt add 1, 2 and 4 to the status, so all three together give 7. The
        // keypad modifier adds nothing.
        QCOMPARE(status(Qt::NoModifier), 0);
        QCOMPARE(status(Qt::ShiftModifier), 1);
        QCOMPARE(status(Qt::ControlModifier), 2);
        QCOMPARE(status(Qt::AltModifier), 4);
        QCOMPARE(status(Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier), 7);
        QCOMPARE(status(Qt::KeypadModifier), 0);
    }

    // The window offers the machine's public procedures as its own.
    void windowProcedures() {
        // Right sets N(1) to 1. Six Tabs reach A(1), and Right there gives 100000 in the adding
        // unit.
        tippe(Qt::Key_Right); // N(1) = 1
        for (int k = 0; k < 6; ++k) {
            tippe(Qt::Key_Tab);
        }
        tippe(Qt::Key_Right); // A(1): 100000
        // The digits read in the order N|A|S. Resetting "A" clears only the adding unit and leaves
        // N(1) at 1, and resetting "N" then clears that too.
        w_->Setzealleszurueck("A");
        QCOMPARE(alleZiffern(*w_), QString("100000|000000|000000"));
        w_->Setzealleszurueck("N");
        QCOMPARE(alleZiffern(*w_), QString("000000|000000|000000"));
        // After the reset, the print line at index 1 on rod 1 shows 0 again.
        QCOMPARE(text(w_->Nep(1)->druckzeilen()[1]), QString("     0"));
        w_->Starteinstellugen();
        QCOMPARE(fokus(), w_->N(1));
        w_->Zeichne_Neper_neu();
        // Redrawing keeps the nine multiplier lines. The window has no label named Label5.
        QCOMPARE(w_->Mult()->druckzeilen().size(), std::size_t{9});
        QVERIFY(w_->label("Label5") == nullptr);
    }
    void translation() {
        QFETCH(int, qtKey);
        QFETCH(int, code);
        QCOMPARE(int(windowsTastencode(qtKey)), code);
    }

    // The C key by its place, where the layout puts another letter on it, on each platform.
    void cKeyByPlace() {
        // For each platform name, one set of values counts as the C key and one does not. The
        // offscreen platform accepts none.
        QVERIFY(tasteC(u"xcb", 54, 0x6d3) && !tasteC(u"xcb", 55, 0x63));
        QVERIFY(tasteC(u"wayland-egl", 54, 0) && !tasteC(u"wayland", 46, 0));
        QVERIFY(tasteC(u"windows", 0x2e, 0x43) && !tasteC(u"windows", 54, 0x44));
        QVERIFY(tasteC(u"cocoa", 0, 8) && !tasteC(u"cocoa", 54, 9));
        QVERIFY(!tasteC(u"offscreen", 54, 0x43));
    }

    // No Qt key but the four arrows and C may reach the codes the machine acts on.
    void onlyArrowsAndCGiveMachineCodes() {
        // Every key is checked up to 0x3000, and after that one in every 0x101, up to 0x01ffffff.
        // This keeps the loop short while still reaching the range of Qt's special keys.
        for (int key = 0; key <= 0x01ffffff; key += key < 0x3000 ? 1 : 0x101) {
            const int code = windowsTastencode(key);
            const bool erlaubt = key == Qt::Key_Left || key == Qt::Key_Up || key == Qt::Key_Right ||
                                 key == Qt::Key_Down || key == Qt::Key_C;
            // Arrow codes run from taste::Links to taste::Runter. Any of them, or the C code,
            // coming from another key fails the test, and the key is printed in hexadecimal.
            if ((code >= taste::Links && code <= taste::Runter) || code == taste::C) {
                QVERIFY2(erlaubt, qPrintable(QString::number(key, 16)));
            }
        }
    }

    void tabCycleBothWays() {
        QList<QWidget*> reihe;
        for (Einheit e : AlleEinheiten) {
            for (int i = 1; i <= Stellen; ++i) {
                // Lists the eighteen fields in tab order: N, then A, then S, each from place 1 to
                // 6.
                reihe << (e == Einheit::N ? w_->N(i) : e == Einheit::A ? w_->A(i) : w_->S(i));
            }
        }
        for (int k = 1; k <= 18; ++k) {
            tippe(Qt::Key_Tab);
            // After k Tabs the focus is on field k mod 18, so the eighteenth Tab wraps back to
            // N(1).
            QCOMPARE(fokus(), reihe[k % 18]);
        }
        for (int k = 17; k >= 0; --k) {
            tippe(Qt::Key_Backtab, Qt::ShiftModifier);
            // Shift+Tab walks back from S(6), at index 17, down to N(1) at index 0.
            QCOMPARE(fokus(), reihe[k]);
        }
        QCOMPARE(alleZiffern(*w_), QString("000000|000000|000000"));
        QCOMPARE(w_->sitzung().zustand().Zeile, 5);
    }

    void roadOfOneKeyPress() {
        tippe(Qt::Key_Tab);
        tippe(Qt::Key_Tab);
        for (int k = 0; k < 7; ++k) {
            tippe(Qt::Key_Right);
        }
        QCOMPARE(w_->N(3)->text(), QString("7"));
        tippe(Qt::Key_Down);
        QCOMPARE(w_->sitzung().zustand().Zeile, 6);
        const auto& zeilen = w_->Nep(3)->druckzeilen();
        QCOMPARE(text(zeilen[10]), QString("  4"));
        QCOMPARE(text(zeilen[11]), QString("     2"));
        QVERIFY(zeilen[10].farbe == Hervorhebung);
        QVERIFY(w_->Mult()->druckzeilen()[5].farbe == Hervorhebung);
        QVERIFY(w_->Mult()->druckzeilen()[4].farbe == Normalfarbe);
        // And on screen: the red band moved down to the sixth cell.
        const int h = w_->Nep(3)->zeilenhoehe();
        const auto [erste, letzte] = roterBereich(w_->Nep(3)->grab().toImage());
        QVERIFY(erste >= 1 + 10 * h && letzte < 1 + 12 * h);
    }

    // Each unit through the keyboard, with Shift and Ctrl making no difference.
    void units_data() {
        // Each row sets how many Tabs come first, the keys to press, one modifier used for all of
        // them, and the digits expected in the order N|A|S.
        QTest::addColumn<int>("tabs");
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<int>("umschalter");
        QTest::addColumn<QString>("ziffern");
        const int shift = Qt::ShiftModifier, ctrl = Qt::ControlModifier;
        // From 0, Left wraps N(1) to 9 without borrowing from any other place.
        QTest::newRow("N left wraps")
            << 0 << QList<int>{Qt::Key_Left} << 0 << "900000|000000|000000";
        QTest::newRow("N shift+left")
            << 0 << QList<int>{Qt::Key_Left} << shift << "900000|000000|000000";
        QTest::newRow("N C resets")
            << 1 << QList<int>{Qt::Key_Right, Qt::Key_C} << 0 << "000000|000000|000000";
        QTest::newRow("N shift+C")
            << 1 << QList<int>{Qt::Key_Right, Qt::Key_C} << shift << "000000|000000|000000";
        // Eleven Tabs reach A(6). With the adding unit at 000000, Left leaves it there, unlike N,
        // which wraps.
        QTest::newRow("A borrow") << 11 << QList<int>{Qt::Key_Left} << 0 << "000000|000000|000000";
        QTest::newRow("A carry") << 11 << QList<int>{Qt::Key_Right} << ctrl
                                 << "000000|000001|000000";
        // Ten Tabs reach A(5). Right makes it 1, and C clears the adding unit again, even with
        // Ctrl held.
        QTest::newRow("A ctrl+C") << 10 << QList<int>{Qt::Key_Right, Qt::Key_C} << ctrl
                                  << "000000|000000|000000";
        // Twelve Tabs reach S(1). Left, Right, Left goes 9, 0, 9, so the store wraps in its place
        // without carrying.
        QTest::newRow("S wraps") << 12 << QList<int>{Qt::Key_Left, Qt::Key_Right, Qt::Key_Left} << 0
                                 << "000000|000000|900000";
        QTest::newRow("typed 5") << 0 << QList<int>{Qt::Key_5} << 0 << "000000|000000|000000";
        QTest::newRow("% & ' (") << 0
                                 << QList<int>{Qt::Key_Percent, Qt::Key_Ampersand,
                                               Qt::Key_Apostrophe, Qt::Key_ParenLeft}
                                 << shift << "000000|000000|000000";
    }
    void units() {
        QFETCH(int, tabs);
        QFETCH(QList<int>, keys);
        QFETCH(int, umschalter);
        QFETCH(QString, ziffern);
        for (int k = 0; k < tabs; ++k) {
            tippe(Qt::Key_Tab);
        }
        for (int key : keys) {
            tippe(key, Qt::KeyboardModifiers(umschalter));
        }
        QCOMPARE(alleZiffern(*w_), ziffern);
        QCOMPARE(w_->sitzung().zustand().Zeile, 5);
    }

    void carryRunsThroughTheAddingUnit() {
        for (int k = 0; k < 11; ++k) {
            tippe(Qt::Key_Tab); // A(6)
        }
        // A thousand Rights at A(6) carry through A(5) and A(4) to give 001000. A single Left then
        // borrows back down to 000999.
        for (int k = 0; k < 1000; ++k) {
            tippe(Qt::Key_Right);
        }
        QCOMPARE(ziffern(*w_, Einheit::A), QString("001000"));
        tippe(Qt::Key_Left);
        QCOMPARE(ziffern(*w_, Einheit::A), QString("000999"));
    }

    void symbolKeysDoNotMoveTheRow() {
        for (int key :
             {Qt::Key_Percent, Qt::Key_Ampersand, Qt::Key_Apostrophe, Qt::Key_ParenLeft}) {
            tippe(key);
            QCOMPARE(w_->sitzung().zustand().Zeile, 5);
            QCOMPARE(w_->N(1)->text(), QString("0"));
        }
    }

    void autoRepeatedKeysEachAct() {
        for (int k = 0; k < 4; ++k) {
            // The third argument marks each press as an automatic repeat, and each one still adds
            // one, giving 4. Rod 1 prints 4·1 in its first units line.
            tippe(Qt::Key_Right, Qt::NoModifier, true);
        }
        QCOMPARE(w_->N(1)->text(), QString("4"));
        QCOMPARE(text(w_->Nep(1)->druckzeilen()[1]), QString("     4"));
    }

    // The machine's key rule runs first and the field then moves its caret as usual.
    void caretStillMoves() {
        tippe(Qt::Key_Right);
        QCOMPARE(w_->N(1)->cursorPosition(), 1);
        tippe(Qt::Key_Left);
        QCOMPARE(w_->N(1)->cursorPosition(), 0);
        tippe(Qt::Key_End);
        QCOMPARE(w_->N(1)->cursorPosition(), 1);
        tippe(Qt::Key_Home);
        QCOMPARE(w_->N(1)->cursorPosition(), 0);
    }

private:
    std::unique_ptr<N1> w_;
};

QTEST_MAIN(KeysTest)
#include "keys_test.moc"
