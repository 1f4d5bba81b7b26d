#pragma once

#include "fertilisers/ValinnanVaikutus.h"

#include <QDialog>
#include <array>
#include <optional>

class QLabel;
class QPushButton;
class QTreeWidget;

namespace LANNOITA {
struct Varastolistaus;
}

// Read-only lists of the open plan's stocks: what is in stock before a
// fertiliser choice (with what the choice would take), the fertilisers used and
// the manure used. Each call shows the window modally once; a list without a
// line is only told about.
class frmVarastomaarat : public QDialog {
    Q_OBJECT
public:
    explicit frmVarastomaarat(QWidget* parent = nullptr);
    ~frmVarastomaarat() override;

    // The rows chosen in the fertiliser choice dialog: the main one and, for a
    // winter cereal, the spring one.
    struct Valinta {
        LANNOITA::Lannoitevalinta paa;
        std::optional<LANNOITA::Lannoitevalinta> kevat;
    };

    // The stocks before the choice, for a parcel of lohkonPAla hectares; with a
    // choice, what it takes from them.
    void NaytaLannoitevarastot(float lohkonPAla, const std::optional<Valinta>& valinta = std::nullopt);
    void NaytaKaytetytLannoitteet(const QString& sSelite);
    // Recomputes the manure used first.
    void NaytaKaytetytLannat(const QString& sSelite);

    QLabel* lblOtsikko;
    // Two columns: the fertiliser or manure type, and its amount.
    QTreeWidget* lstVarastot;
    // Two lines per chosen fertiliser: the first one's, then the second one's.
    std::array<QLabel*, 2> lblSelite1;
    std::array<QLabel*, 2> lblSelite2;
    QPushButton* cmdSulje;

private:
    // Fills the list, or tells that there is nothing to list and answers false.
    bool tayta(const LANNOITA::Varastolistaus& listaus, const QString& nimisarake);
    void naytaValinnanVaikutus(float lohkonPAla, const Valinta& valinta);
    void nayta(const QString& otsikko, const QString& selite, qint32 ohjeaihe);
};
