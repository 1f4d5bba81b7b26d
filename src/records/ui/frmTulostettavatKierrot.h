#pragma once

#include "records/TulostettavatKierrot.h"

#include <QDialog>
#include <array>

class QComboBox;
class QListWidget;
class QPushButton;

// "Valitse tulostettavat": the base parcels and the range of years of a
// printout of the rotation history. Its opener may keep it and fill it again
// for each use.
class frmTulostettavatKierrot : public QDialog {
    Q_OBJECT
public:
    explicit frmTulostettavatKierrot(QWidget* parent = nullptr);

    // Asks the print dialog's question for the plan and the entry type; see
    // TulostettavatKierrot::ValitseTulostettavatKierrot.
    int ValitseTulostettavatKierrot(const QString& vsSunnitelmaDB, const QString& vsTapahtumanTyyppi,
                                    QStringList& rsaAvaimet, QStringList& rsaVuodet);
    // Fills the dialog and shows it modally; none when it was not accepted.
    std::optional<TulostettavatKierrot::Valinta> kysy(const TulostettavatKierrot::Nakyma& nakyma);

    QListWidget* lstLohkot;
    std::array<QPushButton*, 2> cmdValitse;
    QComboBox* cmbAloitusVuodet;
    QComboBox* cmbLopetusVuodet;
    QPushButton* cmdHyvaksy;
    QPushButton* cmdPeruuta;

public slots:
    void accept() override;

private:
    QStringList vuodet_;
};
