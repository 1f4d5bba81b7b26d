#pragma once

#include <QGroupBox>
#include <QList>

class QFrame;
class QGridLayout;
class QLabel;
class QListWidget;
class QPushButton;

// The plan window's parcel list: a line per parcel, the area totals and the
// commands on the parcels of the list. The pane is never narrower than 3000
// twips; its buttons take as many to a row as its width holds.
class Lohkolistaruutu : public QGroupBox {
    Q_OBJECT
public:
    explicit Lohkolistaruutu(QWidget* parent = nullptr);

    QSize minimumSizeHint() const override;
    // Buttons to a row at present.
    int painikkeitaRivilla() const { return sarakkeita_; }

    QListWidget* lstVapaat;
    QLabel* lblVapaatAla;
    QLabel* lblvalmiitAla;
    QLabel* lblKalSuYht;
    QPushButton* cmdValitse;
    QPushButton* cmdUusi;
    QPushButton* cmdMuutaVapaa;
    QPushButton* cmdPoista;
    QPushButton* cmdJaa;
    QPushButton* cmdYhdista;
    QPushButton* cmdNaytaLohko;
    QPushButton* cmdTase;
    QPushButton* cmdKierto;
    QPushButton* cmdJarjestaLista;
    QPushButton* cmdAlatLaskimeen;
    QPushButton* cmdPeruslohkolista;
    // The map pane's button, in a frame of its own.
    QFrame* shaTausta1;
    QPushButton* cmdOsoita;

signals:
    // The buttons moved to other rows: the pane's lowest height changed.
    void painikkeetSiirtyivat();

protected:
    void resizeEvent(QResizeEvent* tapahtuma) override;

private:
    int sarakkeitaLeveyteen(int leveys) const;
    void jarjestaPainikkeet(int sarakkeita);

    QList<QWidget*> painikkeet_;
    QGridLayout* painikeruudukko_;
    int sarakkeita_ = 0;
    int pieninLeveys_ = 0;
};
