#pragma once

#include "announcer.h"
#include "exercises/coach.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QWidget>

#include <deque>
#include <functional>
#include <string>
#include <utility>

namespace rechenmaschine {

// What the exercises window asks of the main window: the session to bring to an exercise's
// step, the whole picture drawn again after that (with what to say), a key of a demonstration
// pressed in a field as a pupil would press it, and words said by the window the pupil is in.
struct Maschinenzugang {
    std::function<Sitzung&()> sitzung;
    std::function<void(const std::string&)> zeigeAlles;
    std::function<void(Feld, std::int16_t)> druecke;
    std::function<void(const std::string&)> sage;
};

// The exercises beside the main window: the set's exercises by title, a task of the teacher's
// own, a level's drawn set, the open step with its instruction, confirmation, mistake and hint,
// and "Vorführen". It draws what the coach's view gives, and decides nothing itself; Escape
// and "Zurück zur Maschine" give the machine the focus again.
class Aufgabenfenster : public QWidget {
    Q_OBJECT
public:
    Aufgabenfenster(Begleiter& begleiter, Maschinenzugang maschine, QWidget* hauptfenster);

    // Shown beside the main window, where the platform lets a program place a window, the
    // focus left where it is.
    void zeigeNeben();
    // Everything the view holds, drawn again.
    void zeige();
    // The hint, the check, the demonstration, another exercise: as the keys in a field ask.
    void tipp();
    void pruefe();
    void spiele();
    void wechsle(int um);
    // The field for tasks of one's own, with the focus (Shift+F2 in a digit field).
    void zurEingabe();
    // A demonstration stopped; whether a key comes from one.
    void halte();
    bool spielt() const { return spieltTaste_; }

    Ansager& ansager() { return *ansager_; }

signals:
    void geschlossen();
    void zurueck();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void frage(const std::string& text);
    void neueSerie(Gemacht gemacht);

    Begleiter& begleiter_;
    Maschinenzugang maschine_;
    QWidget* hauptfenster_;
    Ansager* ansager_;
    QComboBox* liste_;
    QLineEdit* eigene_;
    QSpinBox* stufe_;
    QSpinBox* saat_;
    QSpinBox* anzahl_;
    QLabel* titel_;
    QLabel* einleitung_;
    QLabel* schritt_;
    QLabel* bestaetigung_;
    QLabel* fehler_;
    QLabel* anweisung_;
    QLabel* hinweis_;
    QLabel* ende_;
    QPushButton* vorfuehren_;
    QTimer takt_;
    std::deque<std::pair<Feld, std::int16_t>> folge_;
    bool spieltTaste_ = false;
};

} // namespace rechenmaschine
