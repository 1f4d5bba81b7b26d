#pragma once

#include "records/KirjanpitosivutMalli.h"

#include <QWidget>
#include <array>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QVBoxLayout;

namespace records::ui {

// The ledger page "Lannoitus": the fertiliser and manure lists, the realised
// nutrients, the year's balance, what goes on to next year and the
// phosphorus-equalisation period. The plan window puts the parcel's crop plan
// and its commands at the top (suunnitelma).
class Lannoitussivu : public QWidget {
    Q_OBJECT
public:
    explicit Lannoitussivu(QWidget* parent = nullptr);

    QVBoxLayout* suunnitelma;
    QTreeWidget* lswLannoite;
    QTreeWidget* lswLanta;
    QPushButton* cmdHaeLannoitteet;
    QPushButton* cmdHaeLannat;
    QPushButton* cmdKirjanpLanSusta0; // "Hae suunnitelmasta"
    QPushButton* cmdLannoitteetUseita;
    QPushButton* cmdLannoitteidenKaytto;
    // Indices 0, 1, 2 (realised N, P, K), 4, 6 and 7 (carried over); 3 and 5 are none.
    std::array<QLineEdit*, 8> txtRavinteet{};
    std::array<QLineEdit*, 3> txtVuodenTase{};
    QPushButton* cmdTeeTase;
    // The mark of the period, hidden; the four boxes show it.
    QLineEdit* lblTasaus;
    std::array<QCheckBox*, 4> chkPtasaus{};
    QLineEdit* txtTasausAlkanut;
    QPushButton* cmdTasausNyt;
    QPushButton* cmdHaeTasausmerkinnanAlku;
    QPushButton* cmdTasausjakso;
    QPushButton* cmdOhjePtasaus;

    void naytaListat(const QList<LannoitelistanRivi>& lannoitteet, const QList<LannoitelistanRivi>& lannat);
    // Ticks the box of the mark and clears the others.
    void lblTasaus_Change();
    // Puts the focus on the field a command named.
    void kohdista(Kohdistus kohde);

private:
    void txtVuodenTase0_Change();
};

} // namespace records::ui
