/*
 * Builds a fixed-size window from the layout table ui::Steuerelemente, with labels, one-digit
 * fields and empty panels at their pixel positions, so the floor of the machine can be seen
 * without any machine behind it. The constructor walks the table once. It keeps running counts of
 * the fields and panels it creates and stores them in felder and tafeln in table order. The panels
 * paint only paper and border, and the fields only step their own digit.
 */
#include "floor_window.h"
#include "window/qt_text.h"

#include "layout/window_layout.h"
#include "window/text_panel.h" // alsQColor only: the floor has none of the panel

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>

namespace rechenmaschine::bench {

namespace {

// A copy of the layout's font family at a pixel size, set per widget by its table entry.
QFont schrift(int px) {
    QFont f(qtext(ui::Schriftart));
    f.setPixelSize(px);
    return f;
}

// A panel that only paints its paper and border.
class LeereTafel : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), alsQColor(ui::Tafelfarbe));
        p.setPen(alsQColor(ui::Tafelrand));
        // Shrunk by one pixel so the border's right and bottom lines fall inside the widget: a 40
        // by 20 panel draws its rectangle 39 by 19 from the corner.
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
};

// A plain field whose key writes the next digit, as the machine would, and nothing else.
class EinfachesFeld : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    void keyPressEvent(QKeyEvent* e) override {
        // Any key raises the digit by one modulo ten: "9" becomes "0", and text that toInt cannot
        // read counts as 0 and becomes "1".
        setText(QString::number((text().toInt() + 1) % 10));
        // The event still reaches QLineEdit afterwards, which handles it on the replaced text.
        QLineEdit::keyPressEvent(e);
    }
};

} // namespace

Bodenfenster::Bodenfenster() {
    setWindowTitle(qtext(ui::Fenstertitel));
    setFixedSize(ui::px(ui::FensterBreite), ui::px(ui::FensterHoehe));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, alsQColor(ui::Fensterfarbe));
    setPalette(pal);
    setAutoFillBackground(true);
    // Running indices into felder and tafeln that carry across entries, so each row's widgets
    // follow those of the rows before.
    std::size_t feld = 0, tafel = 0;
    for (const auto& e : ui::Steuerelemente) {
        const int oben = ui::px(e.oben), breite = ui::px(e.breite), hoehe = ui::px(e.hoehe);
        switch (e.art) {
        case ui::Art::Ueberschrift:
        case ui::Art::Hinweis: {
            auto* l = new QLabel(qtext(e.text), this);
            l->setGeometry(ui::px(e.links), oben, breite, hoehe);
            // Only hints wrap; headings stay on one line.
            l->setWordWrap(e.art == ui::Art::Hinweis);
            // A size of 0 or less keeps the label's inherited font.
            if (e.schriftPx > 0) {
                l->setFont(schrift(e.schriftPx));
            }
            break;
        }
        case ui::Art::Feldreihe:
            // One field per column, all at the entry's top and size; the entry's own left edge is
            // not used here.
            for (int spalte : ui::Spalten) {
                auto* f = new EinfachesFeld(QStringLiteral("0"), this);
                f->setGeometry(ui::px(spalte), oben, breite, hoehe);
                f->setFont(schrift(e.schriftPx));
                f->setAlignment(Qt::AlignCenter);
                felder[feld++] = f;
            }
            break;
        case ui::Art::Staebe:
            for (int spalte : ui::Spalten) {
                tafeln[tafel] = new LeereTafel(this);
                tafeln[tafel++]->setGeometry(ui::px(spalte), oben, breite, hoehe);
            }
            break;
        // A single panel at the entry's own left edge, unlike the rod rows, which repeat across
        // the columns.
        case ui::Art::Spalte:
            tafeln[tafel] = new LeereTafel(this);
            tafeln[tafel++]->setGeometry(ui::px(e.links), oben, breite, hoehe);
            break;
        }
    }
}

} // namespace rechenmaschine::bench
