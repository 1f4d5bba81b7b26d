#pragma once

#include "records/ui/Lohkolistailmoitus.h"

#include <QStringList>

class QLabel;

// The list of parcels whose ledger in the earlier plan lacks its P-levelling
// mark or P-balance kilos, shown when a new plan would take them over; the
// user corrects the earlier plan first. The list can be printed.
class frmPTaseenVirhemerkinnat : public Lohkolistailmoitus {
    Q_OBJECT
public:
    explicit frmPTaseenVirhemerkinnat(QWidget* parent = nullptr);

    // Adds the lines to the list in their order and shows the window modally.
    static void NaytaVirhelista(const QStringList& rcolRivit, QWidget* parent = nullptr);

    // Checks the ledger of the earlier plan at `vanhaPolku` and lists the faulty
    // parcels in this window. True only when every row has its mark and kilos;
    // false after the list was shown or a failure was told.
    static bool TarkistaFosforinTasausruudut(const QString& vanhaPolku, QWidget* parent = nullptr);

    static constexpr int Ohjeaihe = 4400;
    static const QStringList Selitteet;

    QLabel* lblSelite[3];

private:
    void sovitaKoko();
};
