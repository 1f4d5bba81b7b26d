#pragma once

#include "records/KirjaaMalli.h"

#include <QDialog>
#include <array>

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;

// "Lannan ja lannoitteiden kirjaaminen": the older dated list of fertilisers and
// manure spread on the current parcel, with their N, P and K sums against the
// plan's limits. Everything it shows comes from KirjaaMalli. No menu opens it;
// it is kept for the entries of older plans.
class frmKirjaa : public QDialog {
    Q_OBJECT
public:
    explicit frmKirjaa(QWidget* parent = nullptr);

    // Opens the list of the current parcel of the plan and shows it modally.
    static void KirjaaLannoitteita(const QString& polku, const records::KirjaaLahtotiedot& tiedot,
                                   QWidget* parent = nullptr);

    // Fills the window for the parcel of the plan.
    void avaa(const QString& polku, qint32 keyLohko, const records::KirjaaLahtotiedot& tiedot);

    const records::KirjaaMalli& malli() const { return malli_; }

    static const QStringList Sarakeotsikot;

    QLabel* lblHuomautus;
    QListWidget* lstKaytetyt;
    std::array<QLabel*, 3> lblSaanti;
    std::array<QLabel*, 3> lblLanta;
    std::array<QLabel*, 3> lblLannoite;
    std::array<QLabel*, 3> lblSumma;
    std::array<QLabel*, 3> lblTarve;
    std::array<QLabel*, 3> lblTase;
    QCheckBox* chkJaannosN;
    QPushButton* cmdLisaa;
    QPushButton* cmdPoista;
    QPushButton* cmdMuuta;
    QPushButton* cmdHaeSuunnitelmasta;
    QPushButton* cmdTallenna;
    QPushButton* cmdSiirraKirjanpitoon;
    QPushButton* cmdSulje;
    QPushButton* cmdOhje;

private:
    void naytaLista();
    void naytaLuvut();
    void valintaMuuttui();

    records::KirjaaMalli malli_;
    bool taytetaan_ = false;
};
