#pragma once

#include <QList>
#include <QWidget>
#include <functional>

class QLabel;
class QListWidget;
class QPushButton;

namespace records::ui {

// The parcel choice of the dialogs that make one ledger entry for many parcels:
// a copy of the plan window's parcel list with its keys, selected by hand, all
// at once, none, or by crop ("Valitse"). A click on a line makes that parcel
// alone current in the plan window, so its pages follow.
class Lohkovalinta : public QWidget {
    Q_OBJECT
public:
    struct Suunnitteluikkuna {
        // The parcel alone current in the plan window, its pages following it.
        std::function<void(qint32 keyLohko)> valitseLohko;
        // While held, the plan window ignores selection changes in its list.
        std::function<void(bool)> pidaLista;
    };

    explicit Lohkovalinta(QWidget* parent = nullptr);

    void aseta(Suunnitteluikkuna ikkuna) { ikkuna_ = std::move(ikkuna); }
    // The list's lines with their parcel keys, in order.
    void taytaLista(const QListWidget& lista);
    // The keys of the selected lines, in list order.
    QList<qint32> valitut() const;

    QLabel* lblOtsikko;
    QListWidget* lstLohkot;
    QPushButton* cmdValitse;
    QPushButton* cmdValitseKaikki;
    QPushButton* cmdPoistaValinnat;

private:
    void cmdValitse_Click();
    void cmdValitseKaikki_Click();

    Suunnitteluikkuna ikkuna_;
    bool taytetaan_ = false;
};

// Lays out a several-parcel dialog: the parcel choice on the left, and on the
// right the dialog's own part above "Ohje" and "Sulje".
void sijoitaDialogi(QWidget& dialogi, Lohkovalinta& valinta, QWidget& oma, QPushButton& ohje, QPushButton& sulje);

} // namespace records::ui
