/*
 * Builds the exercises window and links its controls to the coach and, through the Maschinenzugang
 * callbacks, to the main window. Picking an exercise from the list, a new set, an own task or
 * another exercise by keys all take the same three steps: halte stops any demonstration, the coach
 * changes the session and returns a text that zeigeAlles has the main window redraw and say, and
 * zeige redraws this window from the coach's view. A demonstration puts one entry per key press
 * into folge_, and the timer presses one entry per tick. spieltTaste_ is raised around each press
 * so the main window can tell these keys from the pupil's own.
 */
#include "exercise_window.h"

#include "exercises/practice_keys.h"
#include "layout/window_layout.h"
#include "qt_text.h"
#include "text_panel.h"
#include "texts/texts.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QScreen>
#include <QVBoxLayout>

namespace rechenmaschine {

namespace {

QString wort(std::string_view name) {
    return qtext(name);
}

// Every text block is plain text that wraps and can be selected by keyboard or mouse, so markup in
// a task's text is shown as it is written.
QLabel* absatz(QWidget* parent, const char* name) {
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(true);
    l->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    l->setFocusPolicy(Qt::TabFocus); // a screen reader's user reaches each text by Tab
    return l;
}

// The range always starts at 1. The same text is the accessible name and the visible prefix, so a
// value of 5 shows as that text, a space and 5.
QSpinBox* zahlfeld(QWidget* parent, const char* name, int bis, int wert, std::string_view zugang) {
    auto* s = new QSpinBox(parent);
    s->setObjectName(QString::fromLatin1(name));
    s->setRange(1, bis);
    s->setValue(wert);
    s->setAccessibleName(wort(zugang));
    s->setPrefix(wort(zugang) + QLatin1Char(' '));
    return s;
}

} // namespace

Aufgabenfenster::Aufgabenfenster(Begleiter& begleiter, Maschinenzugang maschine,
                                 QWidget* hauptfenster)
    : QWidget(nullptr, Qt::Window), begleiter_(begleiter), maschine_(std::move(maschine)),
      hauptfenster_(hauptfenster) {
    using texte::t;
    setObjectName(QStringLiteral("Aufgaben"));
    setWindowTitle(wort(t("fenster.aufgaben")));
    ansager_ = new Ansager(this);

    liste_ = new QComboBox(this);
    liste_->setObjectName(QStringLiteral("Liste"));
    liste_->setAccessibleName(wort(t("fenster.liste")));
    auto* sechs = new QPushButton(wort(t("fenster.sechs")), this);
    eigene_ = new QLineEdit(this);
    eigene_->setObjectName(QStringLiteral("Eigene"));
    eigene_->setPlaceholderText(wort(t("fenster.eigene")));
    eigene_->setAccessibleName(wort(t("fenster.eigene")));
    auto* oeffnen = new QPushButton(wort(t("fenster.oeffnen")), this);
    oeffnen->setObjectName(QStringLiteral("Oeffnen"));
    // Levels run from 1 to 8, seeds from 1 to 999999 and set sizes from 1 to 20, starting at 1, 1
    // and 5. All three values go to Aufgabenliste::ausStufe when the draw button is clicked.
    stufe_ = zahlfeld(this, "Stufe", 8, 1, t("fenster.stufe"));
    saat_ = zahlfeld(this, "Saat", 999999, 1, t("fenster.saat"));
    anzahl_ = zahlfeld(this, "Anzahl", 20, 5, t("fenster.anzahl"));
    auto* ziehen = new QPushButton(wort(t("fenster.ziehen")), this);

    titel_ = absatz(this, "Titel");
    QFont gross = titel_->font();
    gross.setBold(true);
    titel_->setFont(gross);
    einleitung_ = absatz(this, "Einleitung");
    schritt_ = absatz(this, "Schritt");
    bestaetigung_ = absatz(this, "Bestaetigung");
    fehler_ = absatz(this, "Fehler");
    QPalette rot = fehler_->palette();
    rot.setColor(QPalette::WindowText, alsQColor(ui::Fehlerfarbe));
    fehler_->setPalette(rot);
    anweisung_ = absatz(this, "Anweisung");
    hinweis_ = absatz(this, "Hinweis");
    ende_ = absatz(this, "Ende");
    ende_->setFont(gross);

    auto* tipp = new QPushButton(wort(t("panel.tipp")), this);
    auto* pruefen = new QPushButton(wort(t("panel.pruefen")), this);
    vorfuehren_ = new QPushButton(wort(t("panel.vorfuehren")), this);
    vorfuehren_->setObjectName(QStringLiteral("Vorfuehren"));
    auto* zurueckKnopf = new QPushButton(wort(t("fenster.zurueck")), this);

    auto* spalte = new QVBoxLayout(this);
    // Each call appends one horizontal row to the column, so the rows stand from top to bottom in
    // the order of the calls below.
    const auto reihe = [spalte](std::initializer_list<QWidget*> teile) {
        auto* r = new QHBoxLayout;
        for (QWidget* w : teile) {
            r->addWidget(w);
        }
        spalte->addLayout(r);
    };
    reihe({liste_, sechs});
    reihe({eigene_, oeffnen});
    reihe({stufe_, saat_, anzahl_, ziehen});
    for (QLabel* w :
         {titel_, einleitung_, schritt_, bestaetigung_, fehler_, anweisung_, hinweis_, ende_}) {
        spalte->addWidget(w);
    }
    // The stretch takes the spare height, which keeps the button rows at the bottom of the window.
    spalte->addStretch();
    reihe({tipp, pruefen, vorfuehren_});
    reihe({zurueckKnopf});
    // The window keeps its own width but takes the main window's height, so the two stand side by
    // side at equal height.
    resize(360, hauptfenster->height());

    // halte comes first so a running demonstration presses no more keys into the newly chosen
    // exercise. The list index k goes to the coach unchanged as the exercise number.
    connect(liste_, &QComboBox::activated, this, [this](int k) {
        halte();
        maschine_.zeigeAlles(begleiter_.waehle(maschine_.sitzung(), static_cast<std::size_t>(k)));
        zeige();
    });
    connect(sechs, &QPushButton::clicked, this, [this] { neueSerie({Aufgabenliste(), {}}); });
    // This lambda is shared by the open button and Enter in the field. It hands the field's text
    // to Aufgabenliste::ausText.
    const auto eigene = [this] {
        neueSerie(Aufgabenliste::ausText(eigene_->text().toStdString()));
    };
    connect(oeffnen, &QPushButton::clicked, this, eigene);
    // Enter in the field: the tasks open, and the machine has the focus again.
    connect(eigene_, &QLineEdit::returnPressed, this, [this, eigene] {
        eigene();
        emit zurueck();
    });
    connect(ziehen, &QPushButton::clicked, this, [this] {
        neueSerie(Aufgabenliste::ausStufe(stufe_->value(), saat_->value(), anzahl_->value()));
    });
    connect(tipp, &QPushButton::clicked, this, &Aufgabenfenster::tipp);
    connect(pruefen, &QPushButton::clicked, this, &Aufgabenfenster::pruefe);
    connect(vorfuehren_, &QPushButton::clicked, this, &Aufgabenfenster::spiele);
    connect(zurueckKnopf, &QPushButton::clicked, this, &Aufgabenfenster::zurueck);
    takt_.setInterval(VorfuehrtaktMs);
    // The queue is not empty here, because spiele starts the timer only with entries in it and the
    // timer stops as soon as the last one is taken. The flag is set only during the press, so the
    // key is seen as part of the demonstration and does not stop it.
    connect(&takt_, &QTimer::timeout, this, [this] {
        const auto [feld, taste] = folge_.front();
        folge_.pop_front();
        spieltTaste_ = true;
        maschine_.druecke(feld, taste);
        spieltTaste_ = false;
        if (folge_.empty()) {
            halte();
        }
    });
}

// A visible window keeps its place. Otherwise it goes right of the main window if it fits on the
// screen, and else to its left, but never past the screen's left edge. Example: with a frame of
// 100..899, a width of 360 and a screen right edge of 1279, it goes to x=900. With a right edge of
// 1199, 1260 is too far, so x = max(0, -260) = 0.
void Aufgabenfenster::zeigeNeben() {
    if (isVisible()) {
        return;
    }
    // As the page's panel, it takes no focus from the field: Shift+F2 goes there.
    setAttribute(Qt::WA_ShowWithoutActivating);
    const QRect haupt = hauptfenster_->frameGeometry();
    const QRect platz = hauptfenster_->screen()->availableGeometry();
    const int rechts = haupt.right() + 1;
    move(rechts + width() <= platz.right() ? rechts
                                           : std::max(platz.left(), haupt.left() - width()),
         haupt.top());
    show();
}

// The list is rebuilt only when the number of titles changes; otherwise the items are just
// renamed. Signals stay blocked so that setting the current index does not count as a choice. The
// hint is cleared on every redraw, and empty labels are hidden.
void Aufgabenfenster::zeige() {
    const Ansicht a = begleiter_.ansicht(maschine_.sitzung().bild());
    liste_->blockSignals(true);
    if (liste_->count() != static_cast<int>(a.titelliste.size())) {
        liste_->clear();
        for (std::size_t k = 0; k < a.titelliste.size(); ++k) {
            liste_->addItem({});
        }
    }
    for (std::size_t k = 0; k < a.titelliste.size(); ++k) {
        std::string name = texte::fuelle(texte::t("panel.aufgabe_titel"),
                                         {std::to_string(k + 1), a.titelliste[k]});
        if (a.geloest[k]) {
            name.append(" \u2013 ").append(texte::t("panel.geloest"));
        }
        liste_->setItemText(static_cast<int>(k), qtext(name));
    }
    liste_->setCurrentIndex(static_cast<int>(a.aufgabe));
    liste_->blockSignals(false);
    titel_->setText(qtext(a.titel));
    einleitung_->setText(qtext(a.einleitung));
    schritt_->setText(qtext(a.fortschritt));
    bestaetigung_->setText(qtext(a.bestaetigung));
    fehler_->setText(qtext(a.fehler));
    anweisung_->setText(qtext(a.anweisung));
    hinweis_->clear();
    ende_->setText(qtext(a.zusammenfassung));
    for (QLabel* l : {bestaetigung_, fehler_, hinweis_, ende_}) {
        l->setVisible(!l->text().isEmpty());
    }
}

// zeige runs first because it clears the hint, and the new hint is set after it.
void Aufgabenfenster::frage(const std::string& text) {
    zeige();
    hinweis_->setText(qtext(text));
    hinweis_->setVisible(!text.empty());
    maschine_.sage(text);
}

void Aufgabenfenster::tipp() {
    frage(begleiter_.tipp(maschine_.sitzung().bild()));
}

void Aufgabenfenster::pruefe() {
    frage(begleiter_.pruefe(maschine_.sitzung().bild()).ansage);
}

void Aufgabenfenster::neueSerie(Gemacht gemacht) {
    halte();
    maschine_.zeigeAlles(begleiter_.serie(maschine_.sitzung(), std::move(gemacht)));
    zeige();
}

// The index wraps in both directions. Example: with six exercises, exercise 0 and um = -1, (0 - 1
// + 6) % 6 = 5, which is the last one.
void Aufgabenfenster::wechsle(int um) {
    const int n = liste_->count();
    halte();
    maschine_.zeigeAlles(begleiter_.waehle(
        maschine_.sitzung(),
        static_cast<std::size_t>((static_cast<int>(begleiter_.uebung().aufgabe()) + um + n) % n)));
    zeige();
}

// A second click while the timer runs stops the demonstration. Each solution key is queued mal
// times, so mal = 3 gives three presses. With no keys, nothing starts and the label stays as it
// is.
void Aufgabenfenster::spiele() {
    if (takt_.isActive()) {
        halte();
        return;
    }
    folge_.clear();
    for (const Loesungstaste& t : begleiter_.vorfuehrung(maschine_.sitzung().bild())) {
        for (int k = 0; k < t.mal; ++k) {
            folge_.emplace_back(t.feld, t.taste);
        }
    }
    if (!folge_.empty()) {
        vorfuehren_->setText(wort(texte::t("panel.anhalten")));
        takt_.start();
    }
}

// The window is raised and activated so the field really gets the keyboard. Everything is selected
// so that typing replaces the last task.
void Aufgabenfenster::zurEingabe() {
    raise();
    activateWindow();
    eigene_->setFocus(Qt::ShortcutFocusReason);
    eigene_->selectAll();
}

void Aufgabenfenster::halte() {
    takt_.stop();
    folge_.clear();
    vorfuehren_->setText(wort(texte::t("panel.vorfuehren")));
}

void Aufgabenfenster::keyPressEvent(QKeyEvent* event) {
    // Function keys in Qt are consecutive, so Key_F1 + Panel - 1 is function key number Panel.
    const bool f2 = event->key() == Qt::Key_F1 + uebungstaste::Panel - 1;
    if (event->key() == Qt::Key_Escape || f2) {
        emit zurueck();
        return;
    }
    QWidget::keyPressEvent(event);
}

// The demonstration stops before the window goes, so the timer presses no keys after it is closed.
void Aufgabenfenster::closeEvent(QCloseEvent* event) {
    halte();
    emit geschlossen();
    QWidget::closeEvent(event);
}

} // namespace rechenmaschine
