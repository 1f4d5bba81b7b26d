#pragma once

#include "plans/TilaJaVyohyke.h"

#include <QDialog>
#include <QList>
#include <optional>

class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// Asks the farm's name and id, its zones and its choices under the aid rules.
// It writes nothing itself: the caller stores what it gives.
class frmTilaJaVyohyke : public QDialog {
    Q_OBJECT
public:
    explicit frmTilaJaVyohyke(QWidget* parent = nullptr);

    // Shows the farm's stored settings and asks them.
    static std::optional<plans::Tilanasetukset>
    NaytaTilaJaVyohyke(const plans::Tilanasetukset& tiedot, qsizetype suunnitelmienLkm, QWidget* parent = nullptr);
    // Asks them for a farm that has none: no name and no zone chosen. With planned
    // parcels the method and the three farm choices are locked. Sets the accepted
    // flag of modal forms; nothing when the user cancelled.
    static std::optional<plans::Tilanasetukset> KysyTilaJaVyohyke(qsizetype suunnitelmienLkm,
                                                                  QWidget* parent = nullptr);

    QLineEdit* txtTilanNimi;
    QLineEdit* txtTiltu;
    QList<QRadioButton*> btnVyohyke;       // 0 to 2
    QList<QRadioButton*> btnLaidunvyohyke; // 0 south, 1 north
    QRadioButton* optPerustaso;
    QRadioButton* optTarkennettu;
    QRadioButton* optOsaTarkennettu;
    QPushButton* cmdLohkot;
    QCheckBox* chkKotielaintila;
    QCheckBox* chkVahennettyLannoitus;
    QCheckBox* chkLaajaperainenNurmituotanto;
    QLabel* lblOhje;
    QPushButton* OK;
    QPushButton* Peruuta;
    QPushButton* cmdOhje;

    plans::TilaJaVyohykeMalli malli;

protected:
    bool eventFilter(QObject* kohde, QEvent* tapahtuma) override;

private:
    std::optional<plans::Tilanasetukset> kysy(qsizetype suunnitelmienLkm);
    // Shows the model's state in the controls.
    void nayta();
    void OK_Click();

    QList<QButtonGroup*> ryhmat_;
    plans::Tilanasetukset tulos_;
};
