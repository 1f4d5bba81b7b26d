#pragma once

#include "crops/SiemenMalli.h"
#include "fertilisers/Siemenpalvelut.h"

#include <QDialog>
#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// "Siemenen käyttö". Made afresh for each parcel; the crop form fills it
// through the seed services (it is their Siemenlomake), shows it and reads
// miKumpiPainike. The rules are the model's; the dialog moves the texts.
class Siemen : public QDialog, public LANNOITA::Siemenlomake {
    Q_OBJECT
public:
    // "Hyväksy" writes the seed plan into `siemen`.
    explicit Siemen(SiemenTietue& siemen, QWidget* parent = nullptr);

    // Fills the dialog for the parcel, presets it from `esiasetus` when one is
    // given (line 1 too when `toinenRivi`), filling it afresh should that
    // fail, and shows it. True when accepted: `siemen` then holds the plan.
    // The parcel's name is not shown.
    static bool NaytaSiemen(const QString& lohko, float ala, const QString& kasvi, SiemenTietue& siemen,
                            const SiemenTietue* esiasetus, QWidget* parent = nullptr, bool toinenRivi = true);

    // Shows the dialog modally, not accepted until "Hyväksy".
    void NaytaSiemenlomake();
    // -1 after "Hyväksy", else 0.
    qint16 miKumpiPainike() const { return malli_.miKumpiPainike(); }
    const SiemenMalli& malli() const { return malli_; }

    QString tag() const override { return malli_.tag(); }
    void asetaTag(const QString& tag) override { malli_.asetaTag(tag); }
    void asetaPala(const QString& teksti) override;
    void asetaLajike(int rivi, const QString& teksti) override;
    void asetaKylvotiheys(const QString& teksti) override;
    void asetaTsp(const QString& teksti) override;
    void asetaItavyys(const QString& teksti) override;
    void asetaKgHa(int rivi, const QString& teksti) override;
    void asetaYhteensa(int rivi, const QString& teksti) override;
    int lajikkeita(int rivi) const override { return malli_.lajikkeita(rivi); }
    QString lajike(int rivi, int paikka) const override { return malli_.lajike(rivi, paikka); }
    void valitseLajike(int rivi, int paikka) override;
    void laskeYhteensa() override;

    std::array<QComboBox*, 2> lstLajike;
    QLineEdit* txtKylvotiheys;
    QLineEdit* txtTsp;
    QLineEdit* txtItavyys;
    std::array<QLineEdit*, 2> txtKgHa;
    std::array<QLineEdit*, 2> txtYhteensa;
    QLabel* lblPala;
    std::array<QLabel*, 2> lblSiemenenVuosi;
    std::array<QPushButton*, 2> cmdPaivitaListat;
    QPushButton* cmdLaskin;
    QPushButton* cmdOhje;
    std::array<QPushButton*, 4> cmdHelp;
    QPushButton* OK;
    QPushButton* Peruuta;

public slots:
    void reject() override;

protected:
    bool eventFilter(QObject* kohde, QEvent* tapahtuma) override;

private:
    void rakenna();
    void kytke();
    void nayta();
    void OK_Click();
    void cmdPaivitaListat_Click(int rivi);

    SiemenTietue& siemen_;
    SiemenMalli malli_;
};
