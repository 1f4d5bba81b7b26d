#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>

class QListWidget;
class QRadioButton;

// A floating list of the open plan's parcels by base-parcel id or by name. A
// click on a line makes that parcel the plan window's current parcel.
class frmPeruslohkolista : public QWidget {
    Q_OBJECT
public:
    // `lohkolista` is the plan window's parcel list; `polku` gives the open plan.
    frmPeruslohkolista(QWidget& paaikkuna, QListWidget& lohkolista, std::function<QString()> polku);
    ~frmPeruslohkolista() override;

    // Fills the list with the base-parcel ids and shows the window.
    void NaytaLista();
    // Fills the list again, ids or names as chosen, when the window is shown.
    void PaivitaLista();
    // Selects the line of parcel `avain` without acting on it; used by the plan
    // window when its own current parcel changes.
    void ValitseLohko(qint32 avain);

    QListWidget* lstLohkot;
    QRadioButton* optPeruslohkotunnukset; // optMitkaLohkot(0)
    QRadioButton* optLohkojenNimet;       // optMitkaLohkot(1)

private:
    void taytaLista(bool tunnuksilla);
    void lstLohkot_Click();

    QPointer<QListWidget> lohkolista_;
    std::function<QString()> polku_;
    // Keeps the click from running inside itself or while the list is filled.
    int kasittelyssa_ = 0;
};
