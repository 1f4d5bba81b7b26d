#pragma once

#include "fertilisers/RajoitaLanMalli.h"

#include <QDialog>
#include <array>

class QListWidget;
class QPushButton;

// "Käytettävät lannoitteet": which fertilisers of the open plan's catalogue the
// parcels are offered. "Hyväksy" writes the signs into the catalogue in memory
// and sets the accepted flag of the run; "Hylkää" leaves both as they were.
class RajoitaLan : public QDialog {
    Q_OBJECT
public:
    explicit RajoitaLan(QWidget* parent = nullptr);

    static constexpr qint32 Ohjeaihe = 3790;

    QListWidget* lstLannoitteet;
    QListWidget* lstMyyjat;
    QPushButton* cmdMuuta;
    // "+" and "-" of potato, sugar beet and horticulture, in pairs.
    std::array<QPushButton*, 6> cmdPeruna;
    std::array<QPushButton*, 2> cmdLuomu;
    QPushButton* cmdMuutaMyyja;
    QPushButton* OK;
    QPushButton* Peruuta;
    QPushButton* cmdOhje;

public slots:
    void reject() override;

private:
    void paivitaRivit();
    void muuta();

    RajoitaLanMalli malli_;
};
