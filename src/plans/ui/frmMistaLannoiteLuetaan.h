#pragma once

#include "plans/MistaLannoiteLuetaan.h"

#include <QDialog>
#include <array>

class QGroupBox;
class QPushButton;
class QRadioButton;

// The small question window with one of two questions: how a carried-over
// plan's map links are handled ("Kartan käsittely"), or which year's balance
// the plan window prints ("Suunnitelman ravinnetase"). Each question is a window
// of its own, so it starts with its first option selected; the close box
// answers as "Hylkää".
class frmMistaLannoiteLuetaan : public QDialog {
    Q_OBJECT
public:
    frmMistaLannoiteLuetaan(plans::MistaLannoiteLuetaan::Kysymys kysymys, QWidget* parent = nullptr);

    // The map-link question: 1 move to the new plan, 2 leave in the old, 0 rejected.
    static int SiirretaankoKartanLiitokset(QWidget* parent);
    // The balance-year question: 1 this plan, 0 the previous year, 2 rejected.
    static int MinkaVuodenTase(QWidget* parent);

    // The answer given, or the rejected one until the user accepts.
    int vastaus() const { return vastaus_; }

    QGroupBox* fraKartanLiitokset;
    QRadioButton* optLiitosSiirretaan;
    QRadioButton* optLiitostaEiSiirreta;
    QGroupBox* fraTase;
    std::array<QRadioButton*, 2> optTase; // [1] this plan (listed first), [0] the previous year
    QPushButton* cmdHyvaksy;
    QPushButton* cmdPeruuta;
    QPushButton* cmdOhje;

public slots:
    void accept() override;
    void reject() override;

private:
    static int kysy(plans::MistaLannoiteLuetaan::Kysymys kysymys, QWidget* parent);
    QGroupBox* kehys(QRadioButton* ylempi, QRadioButton* alempi);
    // The option of the shown question that is selected, from the top; -1 for none.
    int valinta() const;

    plans::MistaLannoiteLuetaan kysymys_;
    int vastaus_;
};
