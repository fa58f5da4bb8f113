// The exercises window beside the machine, worked from the digit fields and by its own controls.
#include "test_support.h"

#include "machine/key_codes.h"

#include <QComboBox>
#include <QPushButton>
#include <QSpinBox>

using namespace rechenmaschine;
using namespace rechenmaschine::test;

class ExercisesWindowTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        w_ = gestartetesFenster();
        QVERIFY(w_);
    }
    void cleanup() { w_.reset(); }

    // F2 opens the exercises beside the window, which stays as it was; a task typed there is
    // solved by keys in the fields, each step confirmed, to 179018; a rod left at a digit the
    // task does not have is named when the focus leaves it.
    void exercisesWindow() {
        const QRect vorher = w_->geometry();
        tippe(Qt::Key_F2);
        Aufgabenfenster* a = w_->aufgaben();
        QVERIFY(a != nullptr && a->isVisible());
        QCOMPARE(w_->geometry(), vorher);
        auto* eigene = a->findChild<QLineEdit*>(QStringLiteral("Eigene"));
        eigene->setText(QStringLiteral("4711*38"));
        QTest::keyClick(eigene, Qt::Key_Return);
        QCOMPARE(a->findChild<QLabel*>(QStringLiteral("Titel"))->text(), QString("4711 · 38"));
        const auto drueckeIn = [this](Feld f, int key) {
            QLineEdit* feld = f.einheit == Einheit::N   ? w_->N(f.index)
                              : f.einheit == Einheit::A ? w_->A(f.index)
                                                        : w_->S(f.index);
            feld->setFocus();
            QTest::keyClick(feld, static_cast<Qt::Key>(key));
        };
        const Uebung& u = w_->begleiter().uebung();
        bool falsch = false;
        for (int schritte = 0; !u.fertig() && schritte < 30; ++schritte) {
            const Schritt& s = u.offen().schritte[u.schritt()];
            if (!falsch && s.ziel.N.an(3) == '4' && w_->N(3)->text() != "4") {
                const int mal = (15 - w_->N(3)->text().toInt()) % 10;
                for (int k = 0; k < mal; ++k) {
                    drueckeIn({Einheit::N, 3}, Qt::Key_Right);
                }
                // Where no window is active (headless Wayland) the toolkit reports no focus
                // change: the next key, in N(4), tells of the move.
                drueckeIn({Einheit::N, 3}, Qt::Key_Tab);
                drueckeIn({Einheit::N, 4}, Qt::Key_Shift);
                QCOMPARE(a->findChild<QLabel*>(QStringLiteral("Fehler"))->text(),
                         QString("Stab 3 zeigt 5, für 4711 gehört dort eine 4 hin."));
                falsch = true;
            }
            const std::size_t vorSchritt = u.schritt();
            for (const Loesungstaste& t : vorfuehrung(u, w_->sitzung().bild())) {
                for (int k = 0; k < t.mal; ++k) {
                    drueckeIn(t.feld, t.taste == taste::C ? Qt::Key_C
                                                          : Qt::Key_Left + t.taste - taste::Links);
                }
            }
            QVERIFY2(u.schritt() > vorSchritt, "each step confirmed by its keys");
        }
        QVERIFY(falsch);
        QCOMPARE(ziffern(*w_, Einheit::A), QString("179018"));
        QCOMPARE(a->findChild<QLabel*>(QStringLiteral("Anweisung"))->text(),
                 QString("Fertig: 4711 · 38 = 179018"));
        QCOMPARE(w_->geometry(), vorher);
    }

    // The keys in a field and the window's controls each reach the coach: the hint, the check,
    // another exercise and back, a level's set, the six again, a demonstration stopped by a key
    // of the pupil's own, the task field and back, and closing, which ends the following.
    void keysAndControls() {
        // In a field of the machine's, whichever window the platform counts as active.
        const auto imFeld = [this](int key, Qt::KeyboardModifiers m = Qt::NoModifier) {
            QTest::keyClick(w_->N(1), static_cast<Qt::Key>(key), m);
        };
        imFeld(Qt::Key_F2);
        Aufgabenfenster* a = w_->aufgaben();
        QVERIFY(a != nullptr);
        const auto text = [a](const char* name) {
            return a->findChild<QLabel*>(QString::fromLatin1(name))->text();
        };
        imFeld(Qt::Key_F4);
        QCOMPARE(text("Hinweis"),
                 QString("Die Einer stehen ganz rechts, die Tausender im dritten Feld von links."));
        imFeld(Qt::Key_F9);
        QVERIFY(text("Hinweis").startsWith("Bis hierher stimmt alles."));
        imFeld(Qt::Key_F8);
        QCOMPARE(text("Titel"), QString("Subtrahieren mit Borgen"));
        imFeld(Qt::Key_F8, Qt::ShiftModifier);
        QCOMPARE(w_->begleiter().uebung().aufgabe(), 0u);
        a->findChild<QComboBox*>(QStringLiteral("Liste"))->activated(4);
        QCOMPARE(text("Titel"), QString("347 · 26"));
        a->findChild<QSpinBox*>(QStringLiteral("Stufe"))->setValue(5);
        a->findChild<QSpinBox*>(QStringLiteral("Saat"))->setValue(1234);
        for (QPushButton* b : a->findChildren<QPushButton*>()) {
            if (b->text() == QString("Aufgaben ziehen")) {
                b->click();
            }
        }
        QCOMPARE(text("Titel"), QString("7365 · 81"));
        auto* vorfuehren = a->findChild<QPushButton*>(QStringLiteral("Vorfuehren"));
        const QString vorher = alleZiffern(*w_);
        imFeld(Qt::Key_F4, Qt::ShiftModifier);
        QCOMPARE(vorfuehren->text(), QString("Anhalten"));
        QVERIFY(QTest::qWaitFor([&] { return alleZiffern(*w_) != vorher; }, 3000));
        QTest::keyClick(w_->N(1), Qt::Key_Left); // a key of the pupil's own stops it
        QCOMPARE(vorfuehren->text(), QString("Vorführen"));
        imFeld(Qt::Key_F2, Qt::ShiftModifier);
        QCOMPARE(a->focusWidget(), a->findChild<QLineEdit*>(QStringLiteral("Eigene")));
        QTest::keyClick(a, Qt::Key_Escape);
        a->close();
        QVERIFY(!w_->begleiter().offen());
    }

private:
    std::unique_ptr<N1> w_;
};

QTEST_MAIN(ExercisesWindowTest)
#include "exercises_window_test.moc"
