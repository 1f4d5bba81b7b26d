#pragma once

#include "maps/TulosMalli.h"
#include "maps/Tulosikkuna.h"

#include <QPointer>
#include <QWidget>
#include <array>
#include <optional>

class QCheckBox;
class QEventLoop;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The small result window of the map tools: a drawn or picked figure's area,
// perimeter and net area, or a line's length, with buttons that hand the figure
// to the row calculator. It stays on top while the map tool that called it waits
// for it to be hidden; it is hidden, never unloaded, so the unit and decimals
// chosen stay for the next length.
class frmTulos : public QWidget {
    Q_OBJECT
public:
    // The window of the run, loaded on first use.
    static frmTulos& lomake();
    static frmTulos* ladattu();
    // The window's three entry points as the map tools reach them.
    static maps::Tulosikkuna tulosikkuna();

    // Show the area and wait until the window is hidden.
    int NaytaPintaAla(double ala, double keha, std::optional<double> esteet = std::nullopt, const QString& otsikko = {},
                      bool laskin = false);
    // As above with "Hyväksy" and "Hylkää": -1 when accepted, else 0.
    int HyvaksyPintaAla(double ala, double keha, std::optional<double> esteet = std::nullopt,
                        const QString& otsikko = {}, bool laskin = false);
    // Show the length and wait until the window is hidden.
    void NaytaPituus(double pituus, const QString& otsikko);

    const maps::TulosMalli& malli() const { return malli_; }

    QGroupBox* fraPala;
    QLabel* lblKokonaisala;
    QLabel* lblEsteidenALa;
    QLabel* lblAla;
    QLabel* lblKeha;
    QGroupBox* fraPituus;
    std::array<QRadioButton*, 2> optLaatuluku{};
    QLineEdit* txtTarkkuus;
    QLabel* lblPituus;
    QGroupBox* fraLaskimeen;
    std::array<QPushButton*, 2> cmdLaskuri{};
    QCheckBox* chkLisaaMyosLaatu;
    QWidget* picSuljeKehys;
    QCheckBox* chkSuljeLaskintaKaytettaessa;
    QPushButton* cmdSulje;
    QWidget* picHyvaksyKehys;
    QPushButton* cmdHyvaksy;
    QPushButton* cmdHylkaa;

protected:
    bool eventFilter(QObject* kohde, QEvent* tapahtuma) override;
    void hideEvent(QHideEvent* tapahtuma) override;

private:
    explicit frmTulos(QWidget* omistaja);
    void luoOhjaimet();
    void naytaPala(bool hyvaksyttava);
    void PaivitaPituus();
    void cmdLaskuri_Click(int indeksi);
    // Centres the window, shows it on top and waits until it is hidden.
    void odota();

    maps::TulosMalli malli_;
    QPointer<QEventLoop> odotus_;
};
