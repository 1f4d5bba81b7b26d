#pragma once

#include "plans/YhdistaLohkotMalli.h"

#include <QDialog>
#include <array>

class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QToolButton;

// "Yhdistettävät lohkot": the two parcels to merge, whose ledger stays, the
// merged parcel's name, ids and samples, and its carried-over nutrients. The
// window shows the model's state and forwards each control to it.
class frmYhdistaLohkot : public QDialog {
    Q_OBJECT
public:
    explicit frmYhdistaLohkot(plans::YhdistaLohkotMalli& malli, QWidget* parent = nullptr);

    // The dialog over the two parcels. True when the user accepted and the merged
    // parcel was built into the program state; the model then holds the results.
    static bool Yhdista(plans::YhdistaLohkotMalli& malli, const QString& polku, qint32 avain1, qint32 avain2,
                        QWidget* parent);

    std::array<QRadioButton*, 2> optLohko;
    std::array<QToolButton*, 2> imgHistoriatietojenOhje;
    QLineEdit* txtUusiNimi;
    std::array<QLineEdit*, 2> txtTunnus;
    QListWidget* lstNaytteet;
    std::array<QLineEdit*, 3> txtSiirtyvat; // aid N, aid P, K
    QPushButton* cmdLaskSiirtyvat;
    QPushButton* cmdValitseKaikki;
    QPushButton* cmdTeePaanayte;
    std::array<QPushButton*, 2> cmdSelaa;
    QPushButton* cmdOK;
    QPushButton* cmdPeruuta;
    QPushButton* cmdOhje;

private:
    void taytaNaytelista();
    void naytaSiirtyvat();
    void lueKentat();
    QList<int> valitutRivit() const;
    void cmdTeePaanayte_Click();
    void cmdOK_Click();

    plans::YhdistaLohkotMalli& malli_;
};
